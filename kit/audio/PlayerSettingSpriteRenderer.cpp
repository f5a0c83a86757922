#include "kit/audio/PlayerSettingSpriteRenderer.h"

#include "engine/scene/AddTo.h"
#include "kit/audio/PlayerSettingNameContainer.h"

namespace Quenvar::Game {

void PlayerSettingSpriteRenderer::Construct(IPlayerSetting& playerSetting) {
  auto name = PlayerSettingNameContainer::SearchName(*this);
  _image = engine::Handle<engine::ui::Image>(GetRequiredComponent<engine::ui::Image>());
  auto show = [this](bool isActive) {
    // The image may have been removed on its own: nothing left to show on.
    if (auto* image = _image.get()) image->sprite = isActive ? on : off;
  };
  engine::AddTo(playerSetting.ObservableActive(name).Subscribe(show), *this);
}

}  // namespace Quenvar::Game

#include "kit/audio/PlayerSettingsGoActive.h"

#include "engine/scene/AddTo.h"
#include "kit/audio/PlayerSettingNameContainer.h"

namespace Quenvar::Game {

void PlayerSettingsGoActive::Construct(IPlayerSetting& playerSetting) {
  auto name = PlayerSettingNameContainer::SearchName(*this);
  engine::AddTo(playerSetting.ObservableActive(name).Subscribe(
                    [this](bool isActive) { gameObject().SetActive(isActive); }),
                *this);
}

}  // namespace Quenvar::Game

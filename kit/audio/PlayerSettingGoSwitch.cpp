#include "kit/audio/PlayerSettingGoSwitch.h"

#include "engine/scene/AddTo.h"
#include "kit/audio/PlayerSettingNameContainer.h"

namespace Quenvar::Game {

void PlayerSettingGoSwitch::Construct(IPlayerSetting& playerSetting) {
  auto name = PlayerSettingNameContainer::SearchName(*this);
  auto show = [this](bool isActive) {
    if (auto* on = goOn.get()) on->SetActive(isActive);
    if (auto* off = goOff.get()) off->SetActive(!isActive);
  };
  engine::AddTo(playerSetting.ObservableActive(name).Subscribe(show), *this);
}

}  // namespace Quenvar::Game

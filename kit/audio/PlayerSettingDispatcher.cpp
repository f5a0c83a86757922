#include "kit/audio/PlayerSettingDispatcher.h"

#include "kit/audio/PlayerSettingNameContainer.h"

namespace Quenvar::Game {

void PlayerSettingDispatcher::Construct(IPlayerSetting& playerSetting) {
  _name = PlayerSettingNameContainer::SearchName(*this);
  _playerSetting = &playerSetting;
}

void PlayerSettingDispatcher::OnClick() { _playerSetting->Set(_name, !_playerSetting->IsActive(_name)); }

}  // namespace Quenvar::Game

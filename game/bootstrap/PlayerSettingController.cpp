#include "game/bootstrap/PlayerSettingController.h"

namespace Quenvar::Game {

PlayerSettingController::PlayerSettingController(::Quenvar::SDK::IVibration& vibration,
                                                 IPlayerSetting& playerSetting) {
  _subscription = playerSetting.ObservableActive(::Quenvar::IDS::PlayerSettingName::Vibration)
                      .Subscribe([&vibration](bool isActive) { vibration.IsActive(isActive); });
}

}  // namespace Quenvar::Game

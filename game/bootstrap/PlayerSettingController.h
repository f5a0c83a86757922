#pragma once
#include "engine/inject/Container.h"
#include "engine/rx/Disposable.h"
#include "kit/audio/IPlayerSetting.h"
#include "kit/audio/IVibration.h"

namespace Quenvar::Game {

/// Keeps the haptics switch on the player's Vibration setting: the stored
/// value at construction (on when never stored), then every change at once.
class PlayerSettingController {
 public:
  using Inject = engine::inject::Ctor<::Quenvar::SDK::IVibration&, IPlayerSetting&>;
  PlayerSettingController(::Quenvar::SDK::IVibration& vibration, IPlayerSetting& playerSetting);
  ~PlayerSettingController() { _subscription.Dispose(); }
  PlayerSettingController(const PlayerSettingController&) = delete;
  PlayerSettingController& operator=(const PlayerSettingController&) = delete;

 private:
  engine::rx::Disposable _subscription;
};

}  // namespace Quenvar::Game

#pragma once
#include "engine/rx/Observable.h"
#include "kit/audio/PlayerSettingName.h"

namespace Quenvar::Game {

/// The player's on/off choices, stored in the persistent document store
/// under "pls_<number>"; a choice never stored is on. Main thread only.
class IPlayerSetting {
 public:
  virtual ~IPlayerSetting() = default;

  /// The stored choice, read through the store each time; true when absent.
  virtual bool IsActive(::Quenvar::IDS::PlayerSettingName name) = 0;
  /// The choice's stream, made on the first request from `IsActive` and kept
  /// for the run: a subscriber gets the current value at once, then every `Set`.
  virtual engine::rx::Observable<bool> ObservableActive(::Quenvar::IDS::PlayerSettingName name) = 0;
  /// Stores the choice, then publishes it on its stream when one exists
  /// (also when it did not change); every subscriber has it on return.
  virtual void Set(::Quenvar::IDS::PlayerSettingName name, bool isActive) = 0;
};

}  // namespace Quenvar::Game

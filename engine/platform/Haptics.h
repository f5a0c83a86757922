#pragma once
#include <cstdint>

#include "engine/rx/Observable.h"

namespace engine {

/// The device's preset haptic patterns.
enum class HapticPattern : std::int32_t {
  Selection = 0,
  Success = 1,
  Warning = 2,
  Failure = 3,
  LightImpact = 4,
  MediumImpact = 5,
  HeavyImpact = 6,
  RigidImpact = 7,
  SoftImpact = 8,
};

/// The pattern's name as written in logs and the events file ("LightImpact");
/// "Unknown" for a value outside the list.
const char* HapticPatternName(HapticPattern pattern);

/// The device's haptics. A desktop has no motor: a played pattern goes to the
/// log and to the `Played` stream, which tests and the events file read.
/// Main thread only.
class Haptics {
 public:
  /// Plays one preset pattern; returns once it is handed over.
  static void Play(HapticPattern pattern);
  /// Every pattern played from now on, synchronously inside `Play`; no replay.
  static rx::Observable<HapticPattern> Played();
};

}  // namespace engine

#pragma once
#include "kit/audio/SoundId.h"

namespace Quenvar::Sdk {

/// The sound-effect player. While `IsActive` is false every play returns at
/// once. An id beyond the configured table throws IndexOutOfRangeException;
/// an id in range without a sound plays silence.
class ISound {
 public:
  virtual ~ISound() = default;
  /// Plays the sound at its volume and base pitch.
  virtual void Play(::Quenvar::IDS::SoundId soundId) = 0;
  /// Plays each repeat higher: the sound's step grows by `stepPitch` and it
  /// plays at min(`maxPitch`, base pitch + step).
  virtual void PlayPitch(::Quenvar::IDS::SoundId soundId, float stepPitch, float maxPitch) = 0;
  /// After `time` seconds of the engine clock the sound's step falls back
  /// to 0; replaces a countdown in progress, a negative time cancels it.
  virtual void ResetPitch(::Quenvar::IDS::SoundId soundId, float time) = 0;
  /// Plays with probability `probability` (always from 1 on), raised by
  /// between half of `pitchDelta` and all of it.
  virtual void PlayPitchRandom(::Quenvar::IDS::SoundId soundId, float pitchDelta, float probability) = 0;
  /// The master switch.
  virtual bool IsActive() const = 0;
  virtual void IsActive(bool value) = 0;
};

}  // namespace Quenvar::Sdk

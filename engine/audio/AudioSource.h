#pragma once
#include "engine/assets/AssetRef.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/scene/Component.h"

namespace engine::audio {

/// Plays its clip on the current `Audio`. `clip`, `volume` and `pitch` are
/// read when `Play` starts; a new `Play` cuts off the sound still playing.
/// Disabling or destroying the source stops it.
class AudioSource final : public Component {
 public:
  AssetRef<AudioClip> clip;
  float volume = 1;
  /// Playback speed: 1 as recorded, 2 an octave up (and half as long).
  float pitch = 1;

  /// Starts the clip from its beginning; nothing plays without a clip, on a
  /// disabled source or inactive object, or when no `Audio` runs.
  void Play();
  void Stop();
  bool isPlaying() const;

  void Visit(FieldVisitor& v) override;
  void OnDisable() override { Stop(); }

 private:
  VoiceId voice_ = 0;
};

}  // namespace engine::audio

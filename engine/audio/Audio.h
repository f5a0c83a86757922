#pragma once
#include <memory>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioMixer.h"
#include "engine/loop/Runtime.h"

namespace engine::audio {

/// The sound of one runtime: a mixer and the device it plays on (SDL's
/// output in the window, `SilentAudioDevice` headless and in tests). An
/// engine system: at the end of each frame the device takes the mixed
/// frames. Construct it before the scene loads; destroy it before its
/// runtime. Without one, audio sources play nothing.
class Audio final : public IEngineSystem {
 public:
  /// Joins the runtime's systems and becomes current. Throws
  /// InvalidOperationException when the runtime already has one, and
  /// ArgumentException for a null device.
  Audio(Runtime& runtime, std::unique_ptr<IAudioDevice> device);
  ~Audio() override;
  Audio(const Audio&) = delete;
  Audio& operator=(const Audio&) = delete;

  /// The audio made last and still alive; throws InvalidOperationException when none.
  static Audio& Current();
  static bool HasCurrent();

  /// Starts a voice and tells the device; see `AudioMixer::Play`.
  VoiceId Play(std::shared_ptr<const AudioClip> clip, float volume, float pitch);
  AudioMixer& mixer() { return mixer_; }
  IAudioDevice& device() { return *device_; }

  /// Feeds the device the frame's sound (by the unscaled clock).
  void Render() override;

 private:
  Runtime& runtime_;
  AudioMixer mixer_;
  std::unique_ptr<IAudioDevice> device_;
  Audio* previous_ = nullptr;
};

}  // namespace engine::audio

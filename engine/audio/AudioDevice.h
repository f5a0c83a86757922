#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioMixer.h"

namespace engine::audio {

/// One play as the device is told of it.
struct PlayRecord {
  VoiceId voice = 0;
  std::shared_ptr<const AudioClip> clip;
  float volume = 0;
  float pitch = 0;
};

/// Where the mixed sound goes. `Audio` calls it from the frame loop only.
class IAudioDevice {
 public:
  virtual ~IAudioDevice() = default;
  /// Once per frame, at its end: takes from the mixer what the output needs
  /// for `unscaledSeconds` of the frame just run.
  virtual void Pump(AudioMixer& mixer, double unscaledSeconds) = 0;
  /// Told of every voice started, before its first frame is mixed.
  virtual void OnPlay(const PlayRecord&) {}
};

/// The device of headless runs and tests: mixes as much as the clock
/// advanced and discards it, so voices end on time without an output. With
/// `recordPlays` it keeps every play it was told of.
class SilentAudioDevice final : public IAudioDevice {
 public:
  explicit SilentAudioDevice(bool recordPlays = false);

  void Pump(AudioMixer& mixer, double unscaledSeconds) override;
  void OnPlay(const PlayRecord& record) override;

  /// The plays so far, oldest first (empty unless recording).
  const std::vector<PlayRecord>& played() const { return played_; }
  void ClearPlayed() { played_.clear(); }
  /// The largest absolute sample of the last pump (0 for silence).
  float lastPeak() const { return lastPeak_; }

 private:
  bool record_;
  std::vector<PlayRecord> played_;
  std::vector<float> scratch_;
  double owed_ = 0;  // frames due but not yet mixed (the fraction of a frame)
  float lastPeak_ = 0;
};

/// Opens the system's default output through SDL (stereo float at the
/// mixer's rate, fed from the frame loop with about 60 ms queued ahead).
/// Null when no output can be opened, with the reason in `error`.
std::unique_ptr<IAudioDevice> OpenSdlAudioDevice(std::string* error = nullptr);

}  // namespace engine::audio

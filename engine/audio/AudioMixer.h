#pragma once
#include <cstdint>
#include <memory>
#include <vector>

namespace engine::audio {

class AudioClip;

/// Identifies one playing voice; 0 is no voice. Ids are unique for the
/// whole process, so an id kept past its mixer never names another voice.
using VoiceId = std::uint64_t;

/// Sums the playing voices into stereo float frames. Each voice plays one
/// clip from its start at a volume and a pitch (the speed of playback:
/// 2 is an octave up and half as long) and stops by itself at the clip's end.
/// Holds at most `kMaxVoices`; a play beyond that takes over the oldest
/// voice. Main thread only: the device pulls frames from the frame loop.
class AudioMixer {
 public:
  static constexpr int kSampleRate = 44100;
  static constexpr int kMaxVoices = 32;

  AudioMixer();

  /// Starts `clip` (kept alive while it plays). A null or empty clip plays
  /// nothing and returns 0. A negative pitch counts as 0 (the voice holds).
  VoiceId Play(std::shared_ptr<const AudioClip> clip, float volume, float pitch);
  /// Ends the voice at once; an ended or unknown id is ignored.
  void Stop(VoiceId id);
  bool IsPlaying(VoiceId id) const;
  /// Voices playing now.
  int voiceCount() const { return static_cast<int>(voices_.size()); }

  /// Writes the next `frames` stereo frames (2 × frames floats) of every
  /// voice, summed and limited to [−1, 1], and advances the voices; those
  /// that reach their clip's end stop. Allocates nothing.
  void Mix(float* out, int frames);

 private:
  struct Voice {
    VoiceId id = 0;
    std::shared_ptr<const AudioClip> clip;
    float volume = 1;
    double step = 1;      // clip frames per output frame
    double position = 0;  // in clip frames
  };
  std::vector<Voice> voices_;
};

}  // namespace engine::audio

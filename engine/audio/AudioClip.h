#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"

namespace engine::audio {

/// A sound to play: 32-bit float stereo frames at the mixer's rate
/// (`AudioMixer::kSampleRate`), decoded and converted once when loaded.
/// Asset file: {"type": "AudioClip", "file": "sounds/name.wav"}; a missing or
/// bad WAV fails the load with the file's path and the decoder's reason.
class AudioClip final : public Asset {
 public:
  /// Decodes a WAV file (a full path); throws AssetLoadException naming it.
  static std::shared_ptr<AudioClip> LoadWav(const std::string& fullPath);
  /// A clip over given samples, interleaved left/right at the mixer's rate.
  /// Throws ArgumentException for an odd sample count.
  static std::shared_ptr<AudioClip> FromSamples(std::vector<float> stereo);

  /// The WAV file's path under the assets folder (empty for clips made in code).
  const std::string& file() const { return file_; }
  /// Interleaved left/right samples.
  const std::vector<float>& samples() const { return samples_; }
  /// Stereo frames (samples / 2).
  int frames() const { return static_cast<int>(samples_.size() / 2); }
  /// Seconds at pitch 1.
  float length() const;

  void Visit(FieldVisitor& v) override;

  /// Refuses WAV bytes before the decoder sees them: no RIFF WAVE header, a
  /// chunk that claims more bytes than the file holds after it, no format
  /// chunk before the data, or data too short for a sample. Throws
  /// AssetLoadException for `shownPath`.
  static void CheckWav(const std::string& bytes, const std::string& shownPath);

 private:
  void Decode(const std::string& fullPath, const std::string& shownPath);

  std::string file_;
  std::vector<float> samples_;
};

}  // namespace engine::audio

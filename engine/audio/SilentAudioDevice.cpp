#include <algorithm>
#include <cmath>

#include "engine/audio/AudioDevice.h"

namespace engine::audio {

namespace {
// One mixing pass covers at most this many frames; longer frames take several.
constexpr int kChunkFrames = 1024;
}  // namespace

SilentAudioDevice::SilentAudioDevice(bool recordPlays) : record_(recordPlays) {
  scratch_.resize(static_cast<std::size_t>(kChunkFrames) * 2);
}

void SilentAudioDevice::Pump(AudioMixer& mixer, double unscaledSeconds) {
  owed_ += std::max(0.0, unscaledSeconds) * AudioMixer::kSampleRate;
  int frames = static_cast<int>(std::floor(owed_));
  owed_ -= frames;
  lastPeak_ = 0;
  while (frames > 0) {
    int n = std::min(frames, kChunkFrames);
    mixer.Mix(scratch_.data(), n);
    for (int i = 0; i < n * 2; ++i)
      lastPeak_ = std::max(lastPeak_, std::fabs(scratch_[static_cast<std::size_t>(i)]));
    frames -= n;
  }
}

void SilentAudioDevice::OnPlay(const PlayRecord& record) {
  if (record_) played_.push_back(record);
}

}  // namespace engine::audio

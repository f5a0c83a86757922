#include "engine/audio/AudioMixer.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"

namespace engine::audio {

namespace {
VoiceId NextVoiceId() {
  static VoiceId next = 1;
  return next++;
}
}  // namespace

AudioMixer::AudioMixer() { voices_.reserve(kMaxVoices); }

VoiceId AudioMixer::Play(std::shared_ptr<const AudioClip> clip, float volume, float pitch) {
  if (!clip || clip->frames() == 0) return 0;
  if (static_cast<int>(voices_.size()) >= kMaxVoices) voices_.erase(voices_.begin());
  Voice v;
  v.id = NextVoiceId();
  v.clip = std::move(clip);
  v.volume = volume;
  v.step = pitch > 0.f ? pitch : 0.0;
  voices_.push_back(std::move(v));
  return voices_.back().id;
}

void AudioMixer::Stop(VoiceId id) {
  auto it = std::find_if(voices_.begin(), voices_.end(), [id](const Voice& v) { return v.id == id; });
  if (it != voices_.end()) voices_.erase(it);
}

bool AudioMixer::IsPlaying(VoiceId id) const {
  return id != 0 && std::any_of(voices_.begin(), voices_.end(), [id](const Voice& v) { return v.id == id; });
}

void AudioMixer::Mix(float* out, int frames) {
  std::fill(out, out + static_cast<std::ptrdiff_t>(frames) * 2, 0.f);
  for (Voice& v : voices_) {
    const std::vector<float>& s = v.clip->samples();
    const int last = v.clip->frames() - 1;
    for (int i = 0; i < frames; ++i) {
      int at = static_cast<int>(v.position);
      if (at > last) break;
      // Linear interpolation between neighbouring frames; the last frame fades to silence.
      float t = static_cast<float>(v.position - at);
      float l0 = s[2 * static_cast<std::size_t>(at)], r0 = s[2 * static_cast<std::size_t>(at) + 1];
      float l1 = at < last ? s[2 * static_cast<std::size_t>(at) + 2] : 0.f;
      float r1 = at < last ? s[2 * static_cast<std::size_t>(at) + 3] : 0.f;
      out[2 * i] += (l0 + (l1 - l0) * t) * v.volume;
      out[2 * i + 1] += (r0 + (r1 - r0) * t) * v.volume;
      v.position += v.step;
    }
  }
  std::erase_if(voices_, [](const Voice& v) { return static_cast<int>(v.position) >= v.clip->frames(); });
  for (int i = 0; i < frames * 2; ++i) out[i] = std::clamp(out[i], -1.f, 1.f);
}

}  // namespace engine::audio

#include "engine/audio/AudioSource.h"

#include "engine/assets/FieldVisitor.h"
#include "engine/audio/Audio.h"

namespace engine::audio {

void AudioSource::Play() {
  Stop();
  if (!isActiveAndEnabled() || !clip || !Audio::HasCurrent()) return;
  voice_ = Audio::Current().Play(clip.shared(), volume, pitch);
}

void AudioSource::Stop() {
  if (voice_ != 0 && Audio::HasCurrent()) Audio::Current().mixer().Stop(voice_);
  voice_ = 0;
}

bool AudioSource::isPlaying() const {
  return Audio::HasCurrent() && Audio::Current().mixer().IsPlaying(voice_);
}

void AudioSource::Visit(FieldVisitor& v) {
  Field(v, "clip", clip);
  Field(v, "volume", volume);
  Field(v, "pitch", pitch);
}

}  // namespace engine::audio

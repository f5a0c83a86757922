#include "engine/audio/Audio.h"

#include "engine/Exceptions.h"
#include "engine/time/Time.h"

namespace engine::audio {

namespace {
Audio* g_current = nullptr;
}

Audio::Audio(Runtime& runtime, std::unique_ptr<IAudioDevice> device)
    : runtime_(runtime), device_(std::move(device)) {
  if (!device_) throw ArgumentException("audio needs a device");
  for (Audio* a = g_current; a; a = a->previous_)
    if (&a->runtime_ == &runtime) throw InvalidOperationException("the runtime already has audio");
  previous_ = g_current;
  g_current = this;
  runtime_.AddSystem(*this);
}

Audio::~Audio() {
  runtime_.RemoveSystem(*this);
  // Unlink wherever we sit: audio need not end in the order it was made.
  for (Audio** a = &g_current; *a; a = &(*a)->previous_)
    if (*a == this) {
      *a = previous_;
      break;
    }
}

Audio& Audio::Current() {
  if (!g_current) throw InvalidOperationException("no audio is running");
  return *g_current;
}

bool Audio::HasCurrent() { return g_current != nullptr; }

VoiceId Audio::Play(std::shared_ptr<const AudioClip> clip, float volume, float pitch) {
  VoiceId id = mixer_.Play(clip, volume, pitch);
  if (id != 0) device_->OnPlay(PlayRecord{id, std::move(clip), volume, pitch});
  return id;
}

void Audio::Render() { device_->Pump(mixer_, Time::unscaledDeltaTime()); }

}  // namespace engine::audio

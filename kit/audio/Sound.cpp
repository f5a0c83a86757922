#include "kit/audio/Sound.h"

#include <algorithm>

#include "engine/Exceptions.h"
#include "engine/rx/Observables.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace Quenvar::Sdk {

using ::Quenvar::IDS::SoundId;

Sound::Sound(const SoundSettings& settings) : _pcgHash(123456789, 987654321) {
  if (settings.AudioClipCount() < 1)
    throw engine::ArgumentOutOfRangeException("the sound player needs at least one audio source");
  engine::GameObject& go = engine::GameObject::Create("==Sound==");
  _sources.reserve(static_cast<std::size_t>(settings.AudioClipCount()));
  for (std::int32_t i = 0; i < settings.AudioClipCount(); ++i)
    _sources.emplace_back(go.AddComponent<engine::audio::AudioSource>());
  if (settings.Sounds().empty()) return;

  std::int32_t largest = 0;
  for (const auto& s : settings.Sounds()) {
    if (static_cast<std::int32_t>(s.id) < 0)
      throw engine::ArgumentOutOfRangeException("a sound id cannot be negative");
    largest = std::max(largest, static_cast<std::int32_t>(s.id));
  }
  std::size_t size = static_cast<std::size_t>(largest) + 1;
  _soundArray.resize(size);
  for (const auto& s : settings.Sounds())
    _soundArray[static_cast<std::size_t>(s.id)] = Entry{s.clip, s.volume, s.pitch};
  _arrayPitch.assign(size, 0.f);
  _arrayResetPitchTime.assign(size, -1.f);
  _sourcesIndex = 0;
  _isActive = true;
  // From the next frame on, for the player's whole life.
  std::int64_t madeIn = engine::Time::frameCount();
  _step = engine::rx::Observables::EveryUpdate()
              .Where([madeIn](std::int64_t frame) { return frame != madeIn; })
              .Subscribe([this](std::int64_t) { Step(); });
}

Sound::~Sound() { _step.Dispose(); }

std::size_t Sound::Index(SoundId soundId) const {
  auto i = static_cast<std::int32_t>(soundId);
  if (i < 0 || static_cast<std::size_t>(i) >= _soundArray.size())
    throw engine::IndexOutOfRangeException("Index was outside the bounds of the array.");
  return static_cast<std::size_t>(i);
}

engine::audio::AudioSource& Sound::NextSource() {
  auto& source =
      _sources[static_cast<std::size_t>(_sourcesIndex % static_cast<std::int64_t>(_sources.size()))];
  ++_sourcesIndex;
  return *source;
}

void Sound::Start(std::size_t index, float pitch) {
  const Entry& e = _soundArray[index];
  engine::audio::AudioSource& source = NextSource();
  source.clip = e.clip;
  source.volume = e.volume;
  source.pitch = pitch;
  source.Play();
}

void Sound::Play(SoundId soundId) {
  if (!_isActive) return;
  std::size_t i = Index(soundId);
  Start(i, _soundArray[i].pitch);
}

void Sound::PlayPitch(SoundId soundId, float stepPitch, float maxPitch) {
  if (!_isActive) return;
  std::size_t i = Index(soundId);
  _arrayPitch[i] += stepPitch;  // only the pitch played is capped, not the step
  Start(i, std::min(maxPitch, _soundArray[i].pitch + _arrayPitch[i]));
}

void Sound::ResetPitch(SoundId soundId, float time) { _arrayResetPitchTime[Index(soundId)] = time; }

void Sound::PlayPitchRandom(SoundId soundId, float pitchDelta, float probability) {
  if (!_isActive) return;
  std::size_t i = Index(soundId);
  if (probability < 1.f && _pcgHash.Range(0.f, 1.f) > probability) return;
  Start(i, _soundArray[i].pitch + pitchDelta / 2.f + _pcgHash.Range(0.f, pitchDelta / 2.f));
}

void Sound::Step() {
  float dt = engine::Time::deltaTime();
  for (std::size_t i = 0; i < _arrayResetPitchTime.size(); ++i) {
    float& countdown = _arrayResetPitchTime[i];
    if (countdown < 0.f) continue;
    if (countdown - dt < 0.f) _arrayPitch[i] = 0.f;
    countdown -= dt;
  }
}

}  // namespace Quenvar::Sdk

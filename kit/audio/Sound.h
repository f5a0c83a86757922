#pragma once
#include <cstdint>
#include <vector>

#include "core/common/PCGHash.h"
#include "engine/audio/AudioSource.h"
#include "engine/inject/Container.h"
#include "engine/rx/Disposable.h"
#include "engine/scene/Handle.h"
#include "kit/audio/ISound.h"
#include "kit/audio/SoundSettings.h"

namespace Quenvar::Sdk {

/// The one sound player: short clips chosen by id on a round-robin set of
/// audio sources on its own object "==Sound==" (a new play takes the least
/// recently used source and cuts off what it still played). The pitch
/// steps of `PlayPitch` count down on the engine's frame delta, never game
/// time. With no sounds configured it stays inactive and plays nothing.
class Sound final : public ISound {
 public:
  using Inject = engine::inject::Ctor<SoundSettings&>;
  /// Creates "==Sound==" in the active scene. Throws
  /// ArgumentOutOfRangeException for fewer than one source or a negative id.
  explicit Sound(const SoundSettings& settings);
  ~Sound() override;
  Sound(const Sound&) = delete;
  Sound& operator=(const Sound&) = delete;

  void Play(::Quenvar::IDS::SoundId soundId) override;
  void PlayPitch(::Quenvar::IDS::SoundId soundId, float stepPitch, float maxPitch) override;
  void ResetPitch(::Quenvar::IDS::SoundId soundId, float time) override;
  void PlayPitchRandom(::Quenvar::IDS::SoundId soundId, float pitchDelta, float probability) override;
  bool IsActive() const override { return _isActive; }
  void IsActive(bool value) override { _isActive = value; }

  /// The audio sources, in round-robin order.
  const std::vector<engine::Handle<engine::audio::AudioSource>>& sources() const { return _sources; }

 private:
  struct Entry {
    engine::AssetRef<engine::audio::AudioClip> clip;
    float volume = 0;
    float pitch = 0;
  };
  std::size_t Index(::Quenvar::IDS::SoundId soundId) const;
  engine::audio::AudioSource& NextSource();
  void Start(std::size_t index, float pitch);
  void Step();

  std::vector<engine::Handle<engine::audio::AudioSource>> _sources;
  std::int64_t _sourcesIndex = 0;
  std::vector<Entry> _soundArray;
  std::vector<float> _arrayPitch;
  std::vector<float> _arrayResetPitchTime;
  ::Quenvar::SDK::PCGHash _pcgHash;
  bool _isActive = false;
  engine::rx::Disposable _step;
};

}  // namespace Quenvar::Sdk

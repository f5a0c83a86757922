#pragma once
#include <cstdint>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/AssetRef.h"
#include "engine/assets/FieldVisitor.h"
#include "engine/audio/AudioClip.h"
#include "kit/audio/SoundId.h"

namespace Quenvar::Sdk {

/// The sound player's configuration (asset "SoundSettings"): how many audio
/// sources play at once and the clip, volume and base pitch of each sound.
class SoundSettings final : public engine::Asset {
 public:
  struct Sound {
    ::Quenvar::IDS::SoundId id = ::Quenvar::IDS::SoundId::None;
    engine::AssetRef<engine::audio::AudioClip> clip;
    float volume = 0;
    float pitch = 0;  ///< the base pitch

    void Visit(engine::FieldVisitor& v) {
      engine::Field(v, "id", id);
      engine::Field(v, "clip", clip);
      engine::Field(v, "volume", volume, 0.f, 1.f);
      engine::Field(v, "pitch", pitch, 0.f, 4.f);
    }
  };

  std::int32_t audioClipCount = 5;
  std::vector<Sound> sounds;

  std::int32_t AudioClipCount() const { return audioClipCount; }
  const std::vector<Sound>& Sounds() const { return sounds; }

  void Visit(engine::FieldVisitor& v) override {
    engine::Field(v, "audioClipCount", audioClipCount, 1, 32);
    engine::Field(v, "sounds", sounds, 64);
  }
};

}  // namespace Quenvar::Sdk

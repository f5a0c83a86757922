#include <memory>
#include <vector>

#include "BuildSettings.h"
#include "core/common/PCGHash.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioTypes.h"
#include "kit/KitTypes.h"
#include "kit/audio/Sound.h"
#include "kit/audio/SoundSettings.h"
#include "support/EngineFixture.h"

using Quenvar::IDS::SoundId;
using Quenvar::Sdk::Sound;
using Quenvar::Sdk::SoundSettings;

namespace {

std::shared_ptr<engine::audio::AudioClip> Clip(int frames) {
  return engine::audio::AudioClip::FromSamples(
      std::vector<float>(static_cast<std::size_t>(frames) * 2, 0.1f));
}

class SoundTest : public testsupport::EngineFixture {
 protected:
  SoundTest() {
    scene();
    auto d = std::make_unique<engine::audio::SilentAudioDevice>(true);
    device = d.get();
    audio = std::make_unique<engine::audio::Audio>(runtime(), std::move(d));
    blast = Clip(44100);
    coins = Clip(44100);
    settings.sounds.push_back({SoundId::Blast, {blast, "blast"}, 0.8f, 1.f});
    settings.sounds.push_back({SoundId::Coins, {coins, "coins"}, 0.5f, 1.f});
  }
  ~SoundTest() override { audio.reset(); }

  std::vector<float> Pitches() const {
    std::vector<float> out;
    for (const auto& p : device->played()) out.push_back(p.pitch);
    return out;
  }

  engine::audio::SilentAudioDevice* device = nullptr;
  std::unique_ptr<engine::audio::Audio> audio;
  std::shared_ptr<engine::audio::AudioClip> blast, coins;
  SoundSettings settings;
};

void ExpectPitches(const std::vector<float>& got, const std::vector<float>& want) {
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], want[i], 1e-5f) << "play " << i;
}

}  // namespace

TEST_F(SoundTest, PlaysTakeTheSourcesInTurnAndTheSixthCutsOffTheFirst) {
  Sound sound(settings);
  ASSERT_EQ(sound.sources().size(), 5u);
  EXPECT_EQ(sound.sources()[0]->gameObject().name(), "==Sound==");
  EXPECT_TRUE(sound.IsActive());
  for (int i = 0; i < 6; ++i) sound.Play(i == 5 ? SoundId::Coins : SoundId::Blast);
  const auto& played = device->played();
  ASSERT_EQ(played.size(), 6u);
  EXPECT_EQ(played[0].clip, blast);
  EXPECT_FLOAT_EQ(played[0].volume, 0.8f);
  EXPECT_FLOAT_EQ(played[0].pitch, 1.f);
  EXPECT_FALSE(audio->mixer().IsPlaying(played[0].voice));
  for (int i = 1; i < 6; ++i)
    EXPECT_TRUE(audio->mixer().IsPlaying(played[static_cast<std::size_t>(i)].voice));
  EXPECT_EQ(sound.sources()[0]->clip.get(), coins.get());
  EXPECT_FLOAT_EQ(sound.sources()[0]->volume, 0.5f);
}

TEST_F(SoundTest, PitchStepsRiseCappedOnlyInWhatPlaysAndFallBackAfterTheCountdown) {
  Sound sound(settings);
  for (int i = 0; i < 3; ++i) sound.PlayPitch(SoundId::Blast, 0.1f, 1.5f);
  for (int i = 0; i < 3; ++i) sound.PlayPitch(SoundId::Coins, 0.1f, 1.15f);
  sound.PlayPitch(SoundId::Coins, 0.1f, 1.5f);  // the step went on growing under the cap
  ExpectPitches(Pitches(), {1.1f, 1.2f, 1.3f, 1.1f, 1.15f, 1.15f, 1.4f});
  device->ClearPlayed();

  sound.ResetPitch(SoundId::Blast, 0.5f);
  sound.ResetPitch(SoundId::Coins, 0.5f);
  sound.ResetPitch(SoundId::Coins, -1);  // cancelled
  Frames(20);
  sound.PlayPitch(SoundId::Blast, 0.1f, 1.5f);  // not yet
  Frames(15);
  sound.PlayPitch(SoundId::Blast, 0.1f, 1.5f);
  sound.PlayPitch(SoundId::Coins, 0.1f, 2.f);
  ExpectPitches(Pitches(), {1.4f, 1.1f, 1.5f});
}

TEST_F(SoundTest, RandomPitchDrawsFromItsOwnSeededSequence) {
  Sound sound(settings);
  Quenvar::SDK::PCGHash ref(123456789, 987654321);
  std::vector<float> want;
  // pitchDelta 0 plays the base pitch and draws nothing.
  sound.PlayPitchRandom(SoundId::Coins, 0.f, 1.f);
  want.push_back(1.f);
  for (int i = 0; i < 5; ++i) {
    sound.PlayPitchRandom(SoundId::Coins, 0.35f, 1.f);
    want.push_back(1.f + 0.175f + ref.Range(0.f, 0.175f));
  }
  int sounded = 0, skipped = 0;
  for (int i = 0; i < 40; ++i) {
    sound.PlayPitchRandom(SoundId::Coins, 0.35f, 0.66f);
    if (ref.Range(0.f, 1.f) > 0.66f) {
      ++skipped;
      continue;
    }
    ++sounded;
    want.push_back(1.f + 0.175f + ref.Range(0.f, 0.175f));
  }
  ExpectPitches(Pitches(), want);
  EXPECT_GT(sounded, 0);
  EXPECT_GT(skipped, 0);
  for (float p : Pitches()) {
    EXPECT_GE(p, 1.f);
    EXPECT_LE(p, 1.35f + 1e-5f);
  }
}

TEST_F(SoundTest, InactivePlayerUsesNoSourceNoDrawAndNoStep) {
  Sound sound(settings);
  sound.IsActive(false);
  sound.Play(SoundId::Blast);
  sound.PlayPitch(SoundId::Blast, 0.1f, 2.f);
  sound.PlayPitchRandom(SoundId::Blast, 0.35f, 0.5f);
  EXPECT_TRUE(device->played().empty());
  sound.ResetPitch(SoundId::Blast, 1);  // still runs
  sound.IsActive(true);
  sound.PlayPitch(SoundId::Blast, 0.1f, 2.f);
  sound.PlayPitchRandom(SoundId::Blast, 0.35f, 1.f);
  Quenvar::SDK::PCGHash ref(123456789, 987654321);
  ExpectPitches(Pitches(), {1.1f, 1.175f + ref.Range(0.f, 0.175f)});
  EXPECT_EQ(sound.sources()[0]->clip.get(), blast.get());  // the first play took the first source
}

TEST_F(SoundTest, TableBoundsEmptyEntriesAndEmptySettings) {
  Sound sound(settings);
  sound.Play(SoundId::Swap);  // in range, not configured: silent, but it takes a source
  sound.Play(SoundId::Blast);
  EXPECT_EQ(device->played().size(), 1u);
  EXPECT_EQ(sound.sources()[1]->clip.get(), blast.get());
  EXPECT_THROW(sound.Play(static_cast<SoundId>(101)), engine::IndexOutOfRangeException);
  EXPECT_THROW(sound.ResetPitch(static_cast<SoundId>(-1), 1), engine::IndexOutOfRangeException);

  SoundSettings empty;
  Sound silent(empty);
  EXPECT_FALSE(silent.IsActive());
  EXPECT_EQ(silent.sources().size(), 5u);
  silent.Play(SoundId::Blast);
  silent.PlayPitchRandom(SoundId::Coins, 0.35f, 0.66f);
  EXPECT_EQ(device->played().size(), 1u);

  SoundSettings none;
  none.audioClipCount = 0;
  EXPECT_THROW(Sound{none}, engine::ArgumentOutOfRangeException);
}

namespace {
class ShippedSoundsTest : public testsupport::EngineFixture {
 protected:
  ShippedSoundsTest() : EngineFixture(build_settings::kAssetsDir) {
    Quenvar::SDK::RegisterKitTypes(runtime().types());
    engine::audio::RegisterAudioTypes(runtime().types());
  }
};
}  // namespace

TEST_F(ShippedSoundsTest, EverySoundHasAShortAudibleClipInTheGameSettings) {
  auto settings = runtime().assets().Load<SoundSettings>("settings/sounds.json");
  EXPECT_EQ(settings->AudioClipCount(), 5);
  scene();
  auto d = std::make_unique<engine::audio::SilentAudioDevice>(true);
  engine::audio::SilentAudioDevice* device = d.get();
  engine::audio::Audio audio(runtime(), std::move(d));
  Sound sound(*settings);
  for (SoundId id : {SoundId::ButtonTouch, SoundId::Blast, SoundId::Swap, SoundId::Coins}) {
    SCOPED_TRACE(static_cast<int>(id));
    const SoundSettings::Sound* entry = nullptr;
    for (const auto& s : settings->Sounds())
      if (s.id == id) entry = &s;
    ASSERT_NE(entry, nullptr) << "no clip for this sound";
    ASSERT_TRUE(entry->clip);
    EXPECT_GT(entry->clip->length(), 0.02f);
    EXPECT_LT(entry->clip->length(), 0.5f);
    EXPECT_GT(entry->volume, 0.f);
    device->ClearPlayed();
    sound.PlayPitchRandom(id, 0.35f, 1.f);  // as a landing plays it, never skipped
    ASSERT_EQ(device->played().size(), 1u);
    EXPECT_EQ(device->played()[0].clip, entry->clip.shared());
    Frames(1);
    EXPECT_GT(device->lastPeak(), 0.05f);
    Frames(40);  // silent again before the next
  }
}

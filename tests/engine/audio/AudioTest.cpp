/*
 * Exercises sound playback from the bottom up: the mixer alone on synthetic clips, WAV decoding,
 * AudioSource components driven by engine frames, and last an SDL device on its dummy driver.
 * Mixer tests pull interleaved stereo floats from Mix and compare them with hand-computed values.
 * Component tests go from Play through the Audio object to its mixer and a silent device that
 * records plays and the last peak. A source sounds only while an Audio exists for its runtime.
 */
#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

#include "WavFile.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetLoadException.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioTypes.h"
#include "engine/scene/GameObject.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

using namespace engine;
using namespace engine::audio;

namespace {

/// A clip of `frames` frames holding (left, right) throughout.
std::shared_ptr<AudioClip> Flat(int frames, float left, float right) {
  std::vector<float> s;
  for (int i = 0; i < frames; ++i) {
    s.push_back(left);
    s.push_back(right);
  }
  return AudioClip::FromSamples(std::move(s));
}

std::vector<float> Mix(AudioMixer& m, int frames) {
  // Filled with 99, a value no mix can give, so samples that Mix leaves unwritten show up in the
  // comparisons.
  std::vector<float> out(static_cast<std::size_t>(frames) * 2, 99.f);
  m.Mix(out.data(), frames);
  return out;
}

}  // namespace

TEST(AudioMixer, VoicePlaysAtItsVolumeAndEndsAfterItsLengthOverPitch) {
  struct Case {
    float pitch;
    int audibleFrames;  // frames with sound before the voice ends
  };
  // Audible length is frames over pitch: 100 / 2 = 50 and 100 / 0.5 = 200. All fit in the 300
  // frames mixed, so the voice has ended by the checks below.
  for (Case c : {Case{1.f, 100}, Case{2.f, 50}, Case{0.5f, 200}}) {
    SCOPED_TRACE(c.pitch);
    AudioMixer m;
    VoiceId id = m.Play(Flat(100, 0.5f, -0.25f), 0.5f, c.pitch);
    ASSERT_NE(id, 0u);
    auto out = Mix(m, 300);
    int audible = 0;
    for (int i = 0; i < 300; ++i)
      if (out[2 * static_cast<std::size_t>(i)] != 0.f) ++audible;
    // The last frame fades toward silence, so compare the body of the clip.
    EXPECT_NEAR(audible, c.audibleFrames, 1);
    // Sample times volume: 0.5 * 0.5 on the left and -0.25 * 0.5 on the right, whatever the pitch.
    EXPECT_FLOAT_EQ(out[0], 0.25f);
    EXPECT_FLOAT_EQ(out[1], -0.125f);
    EXPECT_EQ(out[2 * 299], 0.f);  // silence past the end, not stale buffer contents
    EXPECT_FALSE(m.IsPlaying(id));
    EXPECT_EQ(m.voiceCount(), 0);
  }
}

TEST(AudioMixer, VoicesSumLimitedToFullScaleAndStopOnRequest) {
  AudioMixer m;
  VoiceId a = m.Play(Flat(1000, 0.75f, -0.75f), 1, 1);
  VoiceId b = m.Play(Flat(1000, 0.5f, -0.5f), 1, 1);
  auto out = Mix(m, 10);
  // The sums are 1.25 and -1.25, cut to full scale on both sides.
  EXPECT_EQ(out[0], 1.f);
  EXPECT_EQ(out[1], -1.f);
  m.Stop(a);
  EXPECT_FALSE(m.IsPlaying(a));
  EXPECT_TRUE(m.IsPlaying(b));
  EXPECT_FLOAT_EQ(Mix(m, 1)[0], 0.5f);
  m.Stop(a);  // already ended: ignored
  // A null or empty clip starts no voice and gives id 0, which IsPlaying reports as not playing.
  EXPECT_EQ(m.Play(nullptr, 1, 1), 0u);
  EXPECT_EQ(m.Play(AudioClip::FromSamples({}), 1, 1), 0u);
  EXPECT_FALSE(m.IsPlaying(0));
}

TEST(AudioMixer, PitchBetweenFramesInterpolatesAndAFullMixerDropsItsOldestVoice) {
  AudioMixer m;
  // The left samples are 0, 0.5 and 1. At half pitch the read position goes 0, 0.5, 1, so the
  // second output lies midway between the first two: 0.25.
  m.Play(AudioClip::FromSamples({0.f, 0.f, 0.5f, 0.5f, 1.f, 1.f}), 1, 0.5f);
  auto out = Mix(m, 3);
  EXPECT_FLOAT_EQ(out[0], 0.f);
  EXPECT_FLOAT_EQ(out[2], 0.25f);
  EXPECT_FLOAT_EQ(out[4], 0.5f);

  AudioMixer full;
  std::vector<VoiceId> ids;
  // The <= starts one voice more than the mixer holds, which pushes out the first.
  for (int i = 0; i <= AudioMixer::kMaxVoices; ++i) ids.push_back(full.Play(Flat(10, 0.01f, 0.01f), 1, 1));
  EXPECT_EQ(full.voiceCount(), AudioMixer::kMaxVoices);
  EXPECT_FALSE(full.IsPlaying(ids.front()));
  EXPECT_TRUE(full.IsPlaying(ids.back()));
}

TEST(AudioClip, WavDecodesToStereoAtTheMixerRate) {
  testsupport::TempDir dir;
  // 2205 samples at 22050 Hz last 0.1 s, and 16384 / 32768 is 0.5. The file is mono at another
  // rate, so decoding has to resample it and copy it to both channels.
  std::vector<std::int16_t> samples(2205, 16384);  // 0.1 s at half scale
  audiotest::WriteWav((dir.path() / "half.wav").string(), 22050, samples);
  auto clip = AudioClip::LoadWav((dir.path() / "half.wav").string());
  EXPECT_NEAR(clip->length(), 0.1f, 0.002f);
  ASSERT_GT(clip->frames(), 100);
  // Dividing first and then doubling gives an even index, the left sample of the middle frame; mid
  // + 1 is its right one. The middle keeps clear of resampling effects at the ends.
  std::size_t mid = static_cast<std::size_t>(clip->frames() / 2) * 2;
  EXPECT_NEAR(clip->samples()[mid], 0.5f, 0.01f);
  EXPECT_NEAR(clip->samples()[mid + 1], 0.5f, 0.01f);

  dir.Write("bad.wav", "not a sound");
  try {
    AudioClip::LoadWav((dir.path() / "bad.wav").string());
    FAIL() << "a bad file loaded";
  } catch (const AssetLoadException& e) {
    EXPECT_NE(std::string(e.what()).find("bad.wav"), std::string::npos) << e.what();
  }
}

TEST(AudioClip, AClipTooLongToHoldIsRefusedBeforeItIsConverted) {
  testsupport::TempDir dir;
  // 200 s at 8 kHz mono is 3.2 MB on disk but about 70 MB as stereo floats at 44.1 kHz.
  audiotest::WriteWav((dir.path() / "long.wav").string(), 8000, std::vector<std::int16_t>(1600000, 100));
  try {
    AudioClip::LoadWav((dir.path() / "long.wav").string());
    FAIL() << "a clip of 200 s loaded";
  } catch (const AssetLoadException& e) {
    EXPECT_NE(std::string(e.what()).find("sound longer than"), std::string::npos) << e.what();
  }
}

namespace {

/// A runtime over a temporary assets folder, with audio on a recording silent device.
struct AudioDir {
  AudioDir() {
    dir.Write("project.json", R"({"scenes": [], "layers": {"Default": 0}})");
    // 4410 samples at 44100 Hz last 0.1 s, and 8192 / 32768 gives a level of 0.25.
    audiotest::WriteWav((dir.path() / "beep.wav").string(), 44100, std::vector<std::int16_t>(4410, 8192));
    dir.Write("beep.json", R"({"type": "AudioClip", "file": "beep.wav"})");
    dir.Write("nofile.json", R"({"type": "AudioClip"})");
  }
  testsupport::TempDir dir;
};

class AudioSourceTest : public AudioDir, public testsupport::EngineFixture {
 protected:
  AudioSourceTest() : EngineFixture(dir.str()) {
    RegisterAudioTypes(runtime().types());
    auto d = std::make_unique<SilentAudioDevice>(true);
    // Audio takes ownership of the device on the next line, so this raw pointer is taken first. It
    // is valid only as long as audio lives.
    device = d.get();
    audio = std::make_unique<Audio>(runtime(), std::move(d));
    clip = runtime().assets().Load<AudioClip>("beep.json");
  }
  // Audio was built on the runtime, so it goes while the base fixture still holds that runtime.
  ~AudioSourceTest() override { audio.reset(); }

  AudioSource& Source() {
    auto& s = scene().CreateObject("speaker").AddComponent<AudioSource>();
    s.clip = AssetRef<AudioClip>(clip, "beep.json");
    return s;
  }

  SilentAudioDevice* device = nullptr;
  std::unique_ptr<Audio> audio;
  std::shared_ptr<AudioClip> clip;
};

}  // namespace

TEST_F(AudioSourceTest, PlayIsRecordedAndEndsWithTheClipOnTheFrameClock) {
  EXPECT_EQ(clip->file(), "beep.wav");
  auto& s = Source();
  s.volume = 0.5f;
  s.pitch = 1.25f;
  s.Play();
  ASSERT_EQ(device->played().size(), 1u);
  EXPECT_EQ(device->played()[0].clip, clip);
  EXPECT_FLOAT_EQ(device->played()[0].volume, 0.5f);
  EXPECT_FLOAT_EQ(device->played()[0].pitch, 1.25f);
  EXPECT_TRUE(s.isPlaying());
  Frames(1);
  EXPECT_NEAR(device->lastPeak(), 0.125f, 0.01f);  // quarter scale at half volume
  // 0.1 s at pitch 1.25 lasts 0.08 s: it ends within the fifth frame.
  Frames(3);
  EXPECT_TRUE(s.isPlaying());
  Frames(2);
  EXPECT_FALSE(s.isPlaying());
  EXPECT_EQ(device->lastPeak(), 0.f);
}

TEST_F(AudioSourceTest, ReplayCutsOffAndDisablingStopsWhileSilentSourcesPlayNothing) {
  auto& s = Source();
  s.Play();
  s.Play();
  // The second Play replaces the source's voice instead of adding one, while the device still
  // records both calls.
  EXPECT_EQ(audio->mixer().voiceCount(), 1);
  EXPECT_EQ(device->played().size(), 2u);
  s.setEnabled(false);
  EXPECT_EQ(audio->mixer().voiceCount(), 0);
  s.Play();  // disabled
  auto& none = scene().CreateObject("mute").AddComponent<AudioSource>();
  none.Play();  // no clip
  // Still two: neither the disabled source nor the one without a clip reached the device.
  EXPECT_EQ(device->played().size(), 2u);
  s.setEnabled(true);
  s.Play();
  Destroy(s.gameObject());
  // Holds straight after Destroy, with no frame run in between.
  EXPECT_EQ(audio->mixer().voiceCount(), 0);
}

TEST_F(AudioSourceTest, OneAudioPerRuntimeAndClipFilesNeedAWav) {
  EXPECT_THROW(Audio(runtime(), std::make_unique<SilentAudioDevice>()), InvalidOperationException);
  EXPECT_THROW(runtime().assets().Load<AudioClip>("nofile.json"), AssetLoadException);
  // This also destroys the device, so the fixture's device pointer must not be used from here on.
  audio.reset();
  auto& s = Source();
  s.Play();  // no audio running: nothing, no failure
  EXPECT_FALSE(s.isPlaying());
}

TEST(SdlAudioDevice, PullsMixedFramesFromTheFrameLoopOnTheDummyDriver) {
  // The dummy driver needs no sound hardware, so this runs anywhere SDL does.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  std::string error;
  auto device = OpenSdlAudioDevice(&error);
  if (!device) GTEST_SKIP() << "no dummy audio driver: " << error;
  AudioMixer m;
  m.Play(Flat(100, 0.5f, 0.5f), 1, 1);
  device->Pump(m, 1.0 / 60.0);
  // 100 frames are about 2.3 ms at 44.1 kHz, well inside the 16.7 ms of one pump, so the voice is
  // used up.
  EXPECT_EQ(m.voiceCount(), 0);  // its 100 frames went into the queue at once
  // The device is closed before the driver setting it was opened with is withdrawn.
  device.reset();
  unsetenv("SDL_AUDIODRIVER");
}

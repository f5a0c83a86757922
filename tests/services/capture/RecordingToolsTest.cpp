/*
 * Tests the capture helpers one at a time on objects built in code: key-driven visibility, the
 * time scale, mode-dependent visibility, the settings switch and the vignette pulse. Each test
 * sets a component's public fields, advances a counted number of frames and reads the outcome from
 * the target object, the engine clock or the shared profile. Delays are therefore expressed as
 * frame counts, at 60 frames to the second.
 */
#include <gmock/gmock.h>

#include <memory>

#include "engine/input/InputSystem.h"
#include "engine/render/PostProcessProfile.h"
#include "engine/time/Time.h"
#include "services/capture/AdRecVignette.h"
#include "services/capture/AdSettings.h"
#include "services/capture/AdTimeScale.h"
#include "services/capture/KeyActionObjectVisibility.h"
#include "support/EngineFixture.h"

using namespace Quenvar::SDK;
using Quenvar::Sdk::AdTimeScale;
using Quenvar::Sdk::KeyActionObjectVisibility;

namespace {

class RecordingToolsTest : public testsupport::EngineFixture {
 protected:
  // The time scale is static state of the engine, so a value left by one test would change the
  // timing of the next.
  ~RecordingToolsTest() override { engine::Time::setTimeScale(1); }
  void Key(engine::Key k, bool down) { runtime().input().PushKey(k, down); }
};

TEST_F(RecordingToolsTest, KeyActionObjectVisibilityStartsAsSetThenFollowsItsKeys) {
  auto& target = scene().CreateObject("target");
  auto& keys = scene().CreateObject("keys").AddComponent<KeyActionObjectVisibility>();
  keys.target = &target.transform();
  keys.activeCode = engine::Key::A;
  keys.disableCode = engine::Key::D;
  Frames(1);
  EXPECT_FALSE(target.activeSelf());  // isActiveOnStart is false

  Key(engine::Key::A, true);
  Frames(1);
  EXPECT_TRUE(target.activeSelf());
  // A is released before D goes down, so this frame holds only the hiding key. The case with both
  // keys comes further down.
  Key(engine::Key::A, false);
  Key(engine::Key::D, true);
  Frames(1);
  EXPECT_FALSE(target.activeSelf());
  // A frame with neither key pressed makes the following presses new ones.
  Key(engine::Key::D, false);
  Frames(1);
  Key(engine::Key::A, true);
  Key(engine::Key::D, true);  // both in one frame: showing wins
  Frames(1);
  EXPECT_TRUE(target.activeSelf());
}

TEST_F(RecordingToolsTest, AdTimeScaleSetsTheEngineScaleBeforeTheFirstFrameAndOnlyOnChange) {
  auto& ts = scene().CreateObject("ts").AddComponent<AdTimeScale>();
  ts.timeScale = 0.5f;
  Frames(1);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.5f);
  Frames(1);
  // Half of a 1/60 s frame is about 0.0083 s. It is read one frame after the scale was first seen
  // to change.
  EXPECT_NEAR(engine::Time::deltaTime(), 0.5f / 60.f, 1e-5);

  engine::Time::setTimeScale(2);  // someone else's change stands while the field is unchanged
  Frames(3);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 2);
  ts.timeScale = 0.25f;
  Frames(1);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.25f);
}

// The expected result is adModeVisible when the mode is on and defaultModeVisible when it is off.
// In each row the two flags differ, so reading the wrong one fails.
TEST_F(RecordingToolsTest, AdModeVisibilitySetsItsTargetFromTheModeWhenTheDelayEnds) {
  struct Case {
    bool adMode, adModeVisible, defaultModeVisible, expected;
  };
  const Case cases[] = {
      {true, true, false, true},
      {true, false, true, false},
      {false, true, false, false},
      {false, false, true, true},
  };
  for (const Case& c : cases) {
    AdSettings settings;
    auto& go = scene().CreateObject("own");
    // Starts in the opposite state, so the final check can't pass without a change. Where true is
    // expected the object begins inactive, which means the delay must run on an inactive object
    // too.
    go.SetActive(!c.expected);
    auto& vis = go.AddComponent<AdModeVisibility>();  // no target: its own object
    vis.delaySec = 0.5f;
    vis.adModeVisible = c.adModeVisible;
    vis.defaultModeVisible = c.defaultModeVisible;
    vis.Construct(settings);
    settings.SetAdMode(c.adMode);  // read when the delay ends, not at injection
    // 25 frames are about 0.42 s, just short of the 0.5 s delay; the ten after them bring the
    // total to about 0.58 s.
    Frames(25);
    EXPECT_EQ(go.activeSelf(), !c.expected);
    Frames(10);
    EXPECT_EQ(go.activeSelf(), c.expected) << c.adMode << c.adModeVisible << c.defaultModeVisible;
    engine::Destroy(go);
  }
}

TEST_F(RecordingToolsTest, AdModeVisibilityDestroyedBeforeTheDelayLeavesItsTargetAlone) {
  AdSettings settings;
  auto& target = scene().CreateObject("target");
  auto& vis = scene().CreateObject("vis").AddComponent<AdModeVisibility>();
  vis.target = &target;
  vis.delaySec = 0.1f;
  vis.defaultModeVisible = false;
  vis.Construct(settings);
  engine::Destroy(vis.gameObject());
  // 20 frames are about 0.33 s, well past the 0.1 s delay, so a pending action that outlived its
  // component would have hidden the target by now.
  Frames(20);
  EXPECT_TRUE(target.activeSelf());
}

TEST_F(RecordingToolsTest, AdSettingSwitchSetsTheModeAndMarksTheAssetChanged) {
  auto settings = std::make_shared<AdSettings>();
  auto& sw = scene().CreateObject("switch").AddComponent<AdSettingSwitch>();
  sw.settings = engine::AssetRef<AdSettings>(settings);
  EXPECT_FALSE(settings->IsChanged());
  sw.AdMode();
  EXPECT_TRUE(settings->AdMode());
  EXPECT_TRUE(settings->IsChanged());
  sw.DefaultMode();
  EXPECT_FALSE(settings->AdMode());
}

class AdRecVignetteTest : public testsupport::EngineFixture {
 protected:
  // Builds the object inactive and activates it only after the fields are set, because the
  // component takes the vignette from its profile as it is created. The profile starts at 0.9, so
  // a later reading of 0 shows that the component reset it.
  AdRecVignette& Vignette(UITweenScaleFunction ease = UITweenScaleFunction::Linear) {
    profile->vignette = engine::Vignette{0.9f, {1, 1, 1, 1}};
    auto& go = scene().CreateObject("vignette");
    go.SetActive(false);
    auto& v = go.AddComponent<AdRecVignette>();
    v.profile = engine::AssetRef<engine::PostProcessProfile>(profile);
    v.color = {0.2f, 0, 0, 1};
    v.intensity = 0.8f;
    v.scaleFunction = ease;
    go.SetActive(true);
    return v;
  }
  // Reads through the optional, so the profile must already hold a vignette; Vignette() puts one
  // there.
  float Intensity() const { return profile->vignette->intensity; }

  std::shared_ptr<engine::PostProcessProfile> profile = std::make_shared<engine::PostProcessProfile>();
};

TEST_F(AdRecVignetteTest, TakesTheProfileVignetteAtCreation) {
  AdRecVignette& v = Vignette();
  // The component points into the profile instead of holding a copy, which is why its effect can
  // be read from the profile.
  EXPECT_EQ(v.vignette, &*profile->vignette);
  EXPECT_EQ(Intensity(), 0);
  EXPECT_EQ(profile->vignette->color.r, 0.2f);
}

TEST_F(AdRecVignetteTest, APulseRisesOverHalfItsDurationAndFallsFromHalfASecondOn) {
  struct Sample {
    int frame;     // frames after Run
    float factor;  // of the peak
  };
  struct Case {
    float duration;
    UITweenScaleFunction ease;
    std::vector<Sample> samples;
  };
  const Case cases[] = {
      {1, UITweenScaleFunction::Linear, {{15, 0.5f}, {45, 0.5f}, {70, 0}}},
      {1, UITweenScaleFunction::QuadraticEaseIn, {{15, 0.25f}, {45, 0.75f}, {70, 0}}},
      // The fall starts 0.5 s after the call whatever the duration; after
      // the rise ends at 2 s only the fall writes, and it ends at 2.5 s.
      {4, UITweenScaleFunction::Linear, {{15, 0.125f}, {135, 0.125f}, {160, 0}}},
  };
  for (const Case& c : cases) {
    AdRecVignette& v = Vignette(c.ease);
    v.Run(c.duration);
    int done = 0;
    for (const Sample& s : c.samples) {
      // Sample frames count from Run, while Frames() advances from the present, so only the
      // difference is played.
      Frames(s.frame - done);
      done = s.frame;
      EXPECT_NEAR(Intensity(), 0.8f * s.factor, 0.02f) << c.duration << " s, frame " << s.frame;
    }
    // All cases write to the same profile, so the old component has to go before the next one
    // starts.
    engine::Destroy(v.gameObject());
  }
}

TEST_F(AdRecVignetteTest, WithoutAVignetteRunDoesNothing) {
  auto& go = scene().CreateObject("bare");
  auto& v = go.AddComponent<AdRecVignette>();
  v.intensity = 1;
  EXPECT_EQ(v.vignette, nullptr);
  EXPECT_NO_THROW(v.Run(1));
  Frames(10);
  // Vignette() was not called here, so the profile's optional began empty and must stay so.
  EXPECT_FALSE(profile->vignette.has_value());
}

}  // namespace

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/Exceptions.h"
#include "engine/platform/Haptics.h"
#include "kit/audio/Vibration.h"
#include "support/Recorder.h"

using engine::HapticPattern;
using Quenvar::Game::Vibration;

namespace {

struct PresetCase {
  void (Vibration::*preset)();
  HapticPattern pattern;
};

const PresetCase kPresets[] = {
    {&Vibration::PresetSelection, HapticPattern::Selection},
    {&Vibration::PresetSuccess, HapticPattern::Success},
    {&Vibration::PresetWarning, HapticPattern::Warning},
    {&Vibration::PresetFailureButton, HapticPattern::Failure},
    {&Vibration::PresetRigidButton, HapticPattern::RigidImpact},
    {&Vibration::PresetSoftButton, HapticPattern::SoftImpact},
    {&Vibration::PresetLightButton, HapticPattern::LightImpact},
    {&Vibration::PresetMediumButton, HapticPattern::MediumImpact},
    {&Vibration::PresetHeavyImpact, HapticPattern::HeavyImpact},
};

}  // namespace

TEST(Vibration, EachPresetPlaysItsOwnPatternOnceWhileOn) {
  Vibration vibration;
  EXPECT_TRUE(vibration.IsActive());  // on at construction
  for (const auto& c : kPresets) {
    testsupport::Recorder<HapticPattern> played(engine::Haptics::Played());
    (vibration.*c.preset)();
    EXPECT_EQ(played.values, std::vector<HapticPattern>{c.pattern}) << engine::HapticPatternName(c.pattern);
  }
}

TEST(Vibration, NoPresetPlaysWhileTheSwitchIsOff) {
  Vibration vibration;
  testsupport::Recorder<HapticPattern> played(engine::Haptics::Played());
  vibration.IsActive(false);
  for (const auto& c : kPresets) (vibration.*c.preset)();
  EXPECT_TRUE(played.values.empty());
  vibration.IsActive(true);
  vibration.PresetLightButton();
  EXPECT_EQ(played.values, std::vector<HapticPattern>{HapticPattern::LightImpact});
}

TEST(Vibration, TransientHapticIsNotImplementedAndPlaysNothing) {
  Vibration vibration;
  testsupport::Recorder<HapticPattern> played(engine::Haptics::Played());
  EXPECT_THROW(vibration.TransientHaptic(0.5f, 0.5f), engine::NotImplementedException);
  EXPECT_TRUE(played.values.empty());
}

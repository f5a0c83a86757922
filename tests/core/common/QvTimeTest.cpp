/*
 * Checks a clock that multiplies the engine's frame and fixed deltas by one global factor. Both
 * the engine time and the factor are static, so the fixture sets known deltas before each test and
 * restores the factor to 1 afterwards, or it would leak into the next test.
 */
#include <gtest/gtest.h>

#include "core/common/QvTime.h"
#include "engine/time/Time.h"

namespace {

using Quenvar::Sdk::QvTime;

class QvTimeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Time::Reset();
    auto& s = engine::Time::MutableState();
    s.deltaTime = 0.016f;
    s.fixedDeltaTime = 0.02f;
  }
  void TearDown() override {
    QvTime::scale = 1.f;
    engine::Time::Reset();
  }
};

TEST_F(QvTimeTest, ScalesEngineDeltas) {
  EXPECT_FLOAT_EQ(QvTime::scale, 1.f);
  EXPECT_FLOAT_EQ(QvTime::deltaTime(), 0.016f);
  EXPECT_FLOAT_EQ(QvTime::fixedDeltaTime(), 0.02f);

  QvTime::scale = 0.f;
  EXPECT_EQ(QvTime::deltaTime(), 0.f);
  EXPECT_EQ(QvTime::fixedDeltaTime(), 0.f);

  QvTime::scale = 2.f;
  EXPECT_FLOAT_EQ(QvTime::deltaTime(), 0.032f);
  EXPECT_FLOAT_EQ(QvTime::fixedDeltaTime(), 0.04f);
}

TEST_F(QvTimeTest, DeltaTimeInsideFixedStepIsScaledFixedDelta) {
  engine::Time::MutableState().inFixedStep = true;
  QvTime::scale = 0.5f;
  // Inside a fixed step the fixed delta is used: 0.02 times 0.5 is 0.01, where the frame delta
  // would give 0.008.
  EXPECT_FLOAT_EQ(QvTime::deltaTime(), 0.01f);
}

}  // namespace

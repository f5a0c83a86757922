/*
 * Checks the parameter store of the Animator: floats, bools and triggers set and read by name or
 * by hashed id. Names are case-sensitive, and a parameter that was never set reads as 0 or false.
 * A trigger stays set until it is consumed or reset.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "support/EngineFixture.h"

using AnimatorTest = testsupport::EngineFixture;

TEST_F(AnimatorTest, ParametersByNameOrIdAndTriggersThatFireOnce) {
  auto& a = scene().CreateObject("insect").AddComponent<engine::Animator>();
  int speed = engine::Animator::StringToHash("speed");
  EXPECT_EQ(speed, engine::Animator::StringToHash("speed"));
  EXPECT_NE(speed, engine::Animator::StringToHash("Speed"));
  EXPECT_EQ(a.GetFloat(speed), 0);
  a.SetFloat(speed, 1);
  EXPECT_EQ(a.GetFloat("speed"), 1);
  a.SetBool("open", true);
  EXPECT_TRUE(a.GetBool("open"));
  EXPECT_FALSE(a.GetBool("closed"));

  a.SetTrigger("press");
  EXPECT_TRUE(a.ConsumeTrigger("press"));
  EXPECT_FALSE(a.ConsumeTrigger("press"));
  a.SetTrigger("press");
  a.ResetTrigger("press");
  EXPECT_FALSE(a.ConsumeTrigger("press"));
  // The log holds one entry for each SetTrigger; consuming or resetting the trigger removes none.
  EXPECT_EQ(a.triggerLog(), (std::vector<std::string>{"press", "press"}));
}

// The first few parameters are kept in place, later ones elsewhere: all of
// them keep their own values, whatever the order they are set and read in.
TEST_F(AnimatorTest, ManyParametersKeepTheirOwnValues) {
  auto& a = scene().CreateObject("crowd").AddComponent<engine::Animator>();
  const std::vector<std::string> names = {"p0", "p1", "p2", "p3", "p4", "p5", "p6"};
  for (std::size_t i = 0; i < names.size(); ++i) a.SetFloat(names[i], static_cast<float>(i) + 0.5f);
  // Counts down from 6 to 0; the test comes before the decrement, so the unsigned index never goes
  // below zero inside the loop. The bools share their names with the floats, which must not
  // disturb either.
  for (std::size_t i = names.size(); i-- > 0;) a.SetBool(names[i], i % 2 == 0);
  a.SetFloat("p1", 10);
  a.SetFloat("p6", 60);
  for (std::size_t i = 0; i < names.size(); ++i) {
    SCOPED_TRACE(names[i]);
    const float want = i == 1 ? 10.f : i == 6 ? 60.f : static_cast<float>(i) + 0.5f;
    EXPECT_EQ(a.GetFloat(names[i]), want);
    EXPECT_EQ(a.GetBool(names[i]), i % 2 == 0);
  }
  EXPECT_EQ(a.GetFloat("p7"), 0);
  EXPECT_FALSE(a.GetBool("p7"));
  // "p0" has a float and a bool but was never set as a trigger.
  EXPECT_FALSE(a.ConsumeTrigger("p0"));
}

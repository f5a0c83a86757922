/*
 * Checks that Animator parameters written by hashed id read back by name, that unset ones read as
 * 0 or false, and that consuming or resetting a trigger clears it.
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
  // Each SetTrigger adds one entry; consuming and resetting take none away.
  EXPECT_EQ(a.triggerLog(), (std::vector<std::string>{"press", "press"}));
}

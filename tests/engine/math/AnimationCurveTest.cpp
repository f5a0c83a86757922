#include <gtest/gtest.h>

#include "engine/assets/JsonLoadVisitor.h"
#include "engine/math/AnimationCurve.h"

using engine::AnimationCurve;
using engine::Keyframe;

TEST(AnimationCurve, EvaluatesHermiteSegmentsAndHoldsItsEnds) {
  AnimationCurve line = AnimationCurve::Linear(0, 0, 1, 1);
  AnimationCurve eased({{0, 0, 0, 0}, {1, 1, 0, 0}});
  AnimationCurve late({{0, 0, 0, 0}, {0.5f, 0, 0, 0}, {1, 1, 2, 2}});
  struct Case {
    const AnimationCurve* curve;
    float t, want;
  };
  for (auto c : {Case{&line, 0.25f, 0.25f}, Case{&line, 0.5f, 0.5f}, Case{&line, -1, 0}, Case{&line, 3, 1},
                 Case{&eased, 0.25f, 0.15625f}, Case{&eased, 0.5f, 0.5f}, Case{&late, 0.3f, 0},
                 Case{&late, 0.5f, 0}, Case{&late, 1, 1}}) {
    EXPECT_NEAR(c.curve->Evaluate(c.t), c.want, 1e-5f) << "t = " << c.t;
  }
  EXPECT_GT(late.Evaluate(0.75f), 0.f);
  EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(0.5f), 0);
  EXPECT_FLOAT_EQ(AnimationCurve({{2, 7, 0, 0}}).Evaluate(0), 7);
}

TEST(AnimationCurve, LoadsKeysFromDataInTimeOrder) {
  nlohmann::json j = {
      {"keys", {{{"time", 1}, {"value", 4}}, {{"time", 0}, {"value", 2}, {"outTangent", 2}}}}};
  AnimationCurve curve;
  engine::JsonLoadVisitor v("curve.json", j, "", nullptr, nullptr);
  curve.Visit(v);
  v.Finish();
  ASSERT_EQ(curve.keys.size(), 2u);
  EXPECT_FLOAT_EQ(curve.keys[0].time, 0);
  EXPECT_FLOAT_EQ(curve.keys[0].outTangent, 2);
  EXPECT_FLOAT_EQ(curve.Evaluate(0), 2);
  EXPECT_FLOAT_EQ(curve.Evaluate(1), 4);
}

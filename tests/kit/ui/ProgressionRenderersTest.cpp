#include <memory>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "kit/ui/ProgressionRenderers.h"
#include "support/UiFixture.h"

using namespace Quenvar::SDK;

namespace {

class ProgressionRenderersTest : public testsupport::UiFixture {
 protected:
  FillImageProgressionRenderer& Fill(ProgressionAnimation animation = ProgressionAnimation::None,
                                     float duration = 0.5f) {
    auto& go = Rect("bar", 0, 0, 100, 10);
    image = &go.AddComponent<engine::ui::Image>();
    image->fillAmount = -1;
    auto& fill = go.AddComponent<FillImageProgressionRenderer>();
    fill.image = engine::Handle<engine::ui::Image>(image);
    fill.animationConfig = {animation, duration, 0};
    return fill;
  }
  /// Fill amounts seen after each of `frames` frames.
  std::vector<float> Watch(int frames) {
    std::vector<float> seen;
    for (int i = 0; i < frames; ++i) {
      Frames(1);
      seen.push_back(image->fillAmount);
    }
    return seen;
  }

  engine::ui::Image* image = nullptr;
};

}  // namespace

TEST_F(ProgressionRenderersTest, FillGrowsByTweenFromTheLastTargetAndDropsAtOnce) {
  auto& fill = Fill(ProgressionAnimation::OnlyBigger);
  fill.SetProgression({10, 2});  // from the initial {1, 0}: grows from 0
  EXPECT_FLOAT_EQ(Watch(30).back(), 0.2f);

  fill.SetProgression({10, 5});
  auto seen = Watch(30);
  EXPECT_NEAR(seen[0], 0.2f + 0.3f / 30.f, 1e-4);
  EXPECT_NEAR(seen[14], 0.35f, 1e-4);
  EXPECT_FLOAT_EQ(seen.back(), 0.5f);

  fill.SetProgression({10, 9});
  Watch(5);  // mid-growth
  fill.SetProgression({10, 1});
  EXPECT_FLOAT_EQ(image->fillAmount, 0.1f);
  EXPECT_FLOAT_EQ(Watch(40).back(), 0.1f);  // the stopped growth changes nothing
}

TEST_F(ProgressionRenderersTest, ReverseFillShowsTheMissingPartAlsoWhileGrowing) {
  auto& fill = Fill(ProgressionAnimation::OnlyBigger);
  fill.reverse = true;
  fill.SetProgression({10, 3});
  auto seen = Watch(30);
  EXPECT_NEAR(seen[0], 1.f - 0.3f / 30.f, 1e-4);
  EXPECT_FLOAT_EQ(seen.back(), 0.7f);

  auto& plain = Fill();
  plain.reverse = true;
  plain.SetProgression({10, 3});
  EXPECT_FLOAT_EQ(image->fillAmount, 0.7f);
}

TEST_F(ProgressionRenderersTest, OnFullFollowsDoneAndWaitsForAGrowthToEnd) {
  struct Case {
    bool reverseOnFull;
    Progression p;
    bool shown;
  };
  const Case cases[] = {{false, {10, 9}, false},
                        {false, {10, 10}, true},
                        {false, {10, 12}, true},
                        {true, {10, 9}, true},
                        {true, {10, 10}, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.p.Current << "/" << c.p.Total << " reverseOnFull "
                                    << c.reverseOnFull);
    auto& fill = Fill();
    auto& full = Rect("full", 0, 0, 1, 1);
    fill.onFull = engine::Handle<engine::GameObject>(full);
    fill.reverseOnFull = c.reverseOnFull;
    fill.SetProgression(c.p);
    EXPECT_EQ(full.activeSelf(), c.shown);
  }

  auto& fill = Fill(ProgressionAnimation::OnlyBigger, 0.25f);
  auto& full = Rect("full", 0, 0, 1, 1);
  fill.onFull = engine::Handle<engine::GameObject>(full);
  fill.SetProgression({10, 9});
  Watch(20);
  EXPECT_FALSE(full.activeSelf());
  fill.SetProgression({10, 10});
  Watch(10);
  EXPECT_FALSE(full.activeSelf());  // still the state of 9/10
  Watch(10);
  EXPECT_TRUE(full.activeSelf());
}

TEST_F(ProgressionRenderersTest, TwoValueFormAnimatesAfterTheDelayAndKeepsTheRememberedValue) {
  auto& fill = Fill(ProgressionAnimation::None, 0.5f);
  fill.SetProgression({10, 6});
  EXPECT_FLOAT_EQ(image->fillAmount, 0.6f);

  fill.animationConfig.delaySec = 0.25f;
  fill.SetProgression({10, 0}, {10, 8});
  auto seen = Watch(45);
  EXPECT_FLOAT_EQ(seen[13], 0.6f);  // waiting: the fill stays as it was
  EXPECT_NEAR(seen[15], 0.8f / 30.f, 1e-4);
  EXPECT_FLOAT_EQ(seen.back(), 0.8f);

  // The one-value form still starts from the value it was last given (6/10).
  fill.animationConfig = {ProgressionAnimation::OnlyBigger, 0.5f, 0};
  fill.SetProgression({10, 7});
  EXPECT_NEAR(Watch(1)[0], 0.6f + 0.1f / 30.f, 1e-4);
}

TEST_F(ProgressionRenderersTest, SliderComparesCurrentValuesNotPercentages) {
  auto& go = Rect("slider", 0, 0, 100, 10);
  auto& slider = go.AddComponent<engine::ui::Slider>();
  slider.maxValue = 100;
  auto& r = go.AddComponent<SliderProgressionRenderer>();
  r.slider = engine::Handle<engine::ui::Slider>(slider);
  r.animationConfig = {ProgressionAnimation::OnlyBigger, 0.5f, 0};
  r.SetProgression({5, 2});
  Frames(30);
  EXPECT_FLOAT_EQ(slider.value(), 2.f);

  r.SetProgression({100, 3});  // a smaller share, but a larger Current
  EXPECT_FLOAT_EQ(slider.value(), 2.f);
  Frames(15);
  EXPECT_NEAR(slider.value(), 2.5f, 1e-4);
  Frames(15);
  EXPECT_FLOAT_EQ(slider.value(), 3.f);

  r.SetProgression({100, 1});
  EXPECT_FLOAT_EQ(slider.value(), 1.f);
  r.SetProgression({10, 4}, {10, 6});
  EXPECT_FLOAT_EQ(slider.value(), 4.f);
  Frames(30);
  EXPECT_FLOAT_EQ(slider.value(), 6.f);
}

TEST_F(ProgressionRenderersTest, RadialSetsTheArcOnItsOwnMaterialCopy) {
  auto shared = std::make_shared<engine::Material>();
  shared->SetFloat("_Arc2", -1);
  auto make = [&](const char* name) -> SpriteRadialRenderer& {
    auto& go = scene().CreateObject(name);
    go.AddComponent<engine::SpriteRenderer>().setSharedMaterial(shared);
    return Inject(go.AddComponent<SpriteRadialRenderer>());
  };
  auto& a = make("a");
  auto& b = make("b");
  struct Case {
    Progression p;
    float arc;
  };
  for (Case c : {Case{{4, 1}, 90}, Case{{4, 6}, 360}, Case{{4, -1}, 0}}) {
    a.SetProgression(c.p);
    EXPECT_FLOAT_EQ(a.GetComponent<engine::SpriteRenderer>()->material().GetFloat("_Arc2"), c.arc);
  }
  b.zeroPercentVal = 10;
  b.centPercentVal = 20;
  b.SetProgression({0, 0}, {2, 1});
  b.SetColor({1, 0, 0, 1});
  auto& bm = b.GetComponent<engine::SpriteRenderer>()->material();
  EXPECT_FLOAT_EQ(bm.GetFloat("_Arc2"), 15);
  EXPECT_EQ(bm.GetColor("_Color"), engine::Color(1, 0, 0, 1));
  EXPECT_FLOAT_EQ(shared->GetFloat("_Arc2"), -1);  // the shared material is untouched
  EXPECT_FALSE(shared->HasProperty("_Color"));

  auto& bare = Inject(scene().CreateObject("bare").AddComponent<SpriteRadialRenderer>());
  EXPECT_THROW(bare.SetProgression({4, 1}), engine::NullReferenceException);
}

TEST_F(ProgressionRenderersTest, TextShowsCountOrRemainderAndHidesWhenDone) {
  auto& go = Rect("count", 0, 0, 100, 10);
  auto& text = go.AddComponent<engine::ui::Text>();
  auto& r = go.AddComponent<TextProgressionRenderer>();  // not injected: takes its text at creation
  r.SetProgression({5, 2});
  EXPECT_EQ(text.text, "2/5");
  r.reverse = true;
  r.SetProgression({5, 2});
  EXPECT_EQ(text.text, "3/5");
  r.SetProgression({5, 5});
  EXPECT_FALSE(go.activeSelf());
  EXPECT_EQ(text.text, "0/5");
  r.SetProgression({3, 0}, {5, 4});
  EXPECT_TRUE(go.activeSelf());
  EXPECT_EQ(text.text, "1/5");
  r.showOnDone = true;
  r.SetProgression({5, 6});
  EXPECT_TRUE(go.activeSelf());

  auto& bare = Rect("bare", 0, 0, 1, 1).AddComponent<TextProgressionRenderer>();
  EXPECT_THROW(bare.SetProgression({1, 0}), engine::NullReferenceException);
  auto& noImage = Rect("noImage", 0, 0, 1, 1).AddComponent<FillImageProgressionRenderer>();
  EXPECT_THROW(noImage.SetProgression({1, 0}), engine::NullReferenceException);
}

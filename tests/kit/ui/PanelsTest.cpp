#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "kit/ui/UIPanelChildren.h"
#include "kit/ui/UIPanelName.h"
#include "kit/ui/UIPanelVisibility.h"
#include "kit/ui/UIStartPanel.h"
#include "support/UiFixture.h"

using namespace Quenvar::SDK;
using Quenvar::IDS::UIPanelName;

namespace {
class PanelsTest : public testsupport::UiFixture {
 protected:
  /// A panel listing names, with an alpha child and a scale child below it.
  engine::GameObject& Panel(std::vector<UIPanelName> names, bool withChildren = true) {
    auto& go = Rect("panel", 0, 0, 1080, 1920);
    go.AddComponent<UIPanelNameContainer>().panelNames = std::move(names);
    if (withChildren) {
      auto& body = Rect("body", 0, 0, 500, 500, &go);
      body.AddComponent<engine::ui::CanvasGroup>();
      body.AddComponent<UIPanelChildAlpha>();
      body.AddComponent<UIPanelChildScaleShow>();
    }
    go.AddComponent<UIPanelVisibility>();
    scene().container().InjectGameObject(go);
    return go;
  }
  void Show(UIPanelName n) { bus.GetDispatcher<UIPanelName>().Value(n); }
  static float Alpha(engine::GameObject& panel) {
    return panel.transform().GetChild(0).gameObject().GetComponent<engine::ui::CanvasGroup>()->alpha;
  }
};
}  // namespace

TEST_F(PanelsTest, SwitchingPanelsPlaysHideThenDeactivatesAfterTheLongestChild) {
  auto& main = Panel({UIPanelName::Main});
  auto& battle = Panel({UIPanelName::Battle});
  auto& both = Panel({UIPanelName::Main, UIPanelName::Battle});
  EXPECT_FALSE(main.activeSelf());  // hidden from construction on; the channel holds None
  Show(UIPanelName::Main);
  Seconds(0.5);
  EXPECT_TRUE(main.activeSelf());
  EXPECT_FLOAT_EQ(Alpha(main), 1.f);
  float bothAlpha = Alpha(both);

  Show(UIPanelName::Battle);
  EXPECT_TRUE(battle.activeSelf());  // at once
  EXPECT_TRUE(main.activeSelf());    // still playing its hide
  Seconds(0.2);
  EXPECT_LT(Alpha(main), 1.f);
  EXPECT_GT(Alpha(battle), 0.f);
  Seconds(0.2);
  EXPECT_FALSE(main.activeSelf());
  EXPECT_TRUE(both.activeSelf());
  EXPECT_FLOAT_EQ(Alpha(both), bothAlpha);  // untouched

  Show(UIPanelName::None);
  Seconds(0.5);
  EXPECT_FALSE(battle.activeSelf());
  EXPECT_FALSE(both.activeSelf());
}

TEST_F(PanelsTest, ShowingAgainBeforeTheHideEndsKeepsThePanel) {
  auto& main = Panel({UIPanelName::Main});
  Show(UIPanelName::Main);
  Seconds(0.5);
  Show(UIPanelName::Battle);
  Seconds(0.1);
  Show(UIPanelName::Main);
  Seconds(0.5);
  EXPECT_TRUE(main.activeSelf());
  EXPECT_TRUE(main.GetComponent<UIPanelVisibility>()->IsShown());
}

TEST_F(PanelsTest, HidesLeaveNothingOnTheDestroyListAndEndWithThePanel) {
  auto& main = Panel({UIPanelName::Main});
  Show(UIPanelName::Main);
  Seconds(0.5);
  const std::size_t callbacks = main.destroyCallbackCount();
  for (int i = 0; i < 20; ++i) {
    Show(UIPanelName::Battle);
    Seconds(0.5);
    Show(UIPanelName::Main);
    Seconds(0.1);
  }
  EXPECT_EQ(main.destroyCallbackCount(), callbacks);

  // A hide still pending when the panel dies ends with it.
  Show(UIPanelName::Battle);
  engine::Handle<engine::GameObject> gone(main);
  engine::Destroy(main);
  Seconds(0.5);
  EXPECT_FALSE(gone);
  EXPECT_TRUE(logs.empty());
}

TEST_F(PanelsTest, APanelWithoutChildrenHidesOnTheNextTimerRun) {
  auto& bare = Panel({UIPanelName::Main}, false);
  Show(UIPanelName::Main);
  EXPECT_TRUE(bare.activeSelf());
  Show(UIPanelName::Win);
  Frames(1);
  EXPECT_FALSE(bare.activeSelf());
}

TEST_F(PanelsTest, ScaleShowIgnoresARepeatAndSlideHidesBelow) {
  auto& go = Rect("x", 100, 800, 10, 10);
  auto& scale = go.AddComponent<UIPanelChildScaleShow>();
  Inject(scale);
  EXPECT_EQ(scale.SetIsVisible(true), 0.f);  // already visible
  EXPECT_FLOAT_EQ(scale.SetIsVisible(false), 0.33f);
  Seconds(0.5);
  EXPECT_FLOAT_EQ(go.transform().localScale().x, 0.f);

  auto& slider = Rect("s", 100, 800, 10, 10);
  auto& slide = slider.AddComponent<UIPanelChildSlide>();
  Inject(slide);
  EXPECT_FLOAT_EQ(slide.HidePoint().y, 800.f - 650.f);
  slide.SetIsVisible(false);
  Seconds(0.5);
  EXPECT_FALSE(slider.activeSelf());
  EXPECT_FLOAT_EQ(slider.transform().position().y, 150.f);
  slide.SetIsVisible(true);
  Seconds(0.5);
  EXPECT_TRUE(slider.activeSelf());
  EXPECT_FLOAT_EQ(slider.transform().position().y, 800.f);
}

TEST_F(PanelsTest, MissingContainerFailsOnTheFirstNameAndStartPanelPublishes) {
  auto& go = Rect("orphan", 0, 0, 10, 10);
  auto& v = go.AddComponent<UIPanelVisibility>();
  EXPECT_THROW(Inject(v), engine::SystemException);  // the current name arrives at once
  auto& start = Rect("start", 0, 0, 1, 1).AddComponent<UIStartPanel>();
  start.starPanelName = UIPanelName::Upgrade;
  Inject(start);
  EXPECT_EQ(bus.GetDispatcher<UIPanelName>().Value(), UIPanelName::Upgrade);
}

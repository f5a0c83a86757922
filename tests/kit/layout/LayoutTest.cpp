/*
 * Tests layout components on live scene objects: pulling an element back inside its parent,
 * delayed visibility, safe-area anchors, conversions between cameras, and the base class for
 * scrolling lists. Objects come from the UiFixture, and time advances through Frames and Seconds.
 * Several tests deactivate an object before adding a component, so that fields can be set before
 * the component first wakes. Screen size, safe area, editor flag and simulated device are shared
 * global state, which the fixture restores after each test.
 */
#include <string>
#include <vector>

#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Scroller.h"
#include "kit/layout/AbstractQvScroller.h"
#include "kit/layout/SafeArea.h"
#include "kit/layout/UIAdjustPosition.h"
#include "kit/layout/UIDelayVisibility.h"
#include "kit/layout/UIPositionToWorldPosition.h"
#include "support/UiFixture.h"

using namespace Quenvar::SDK;
using engine::GameObject;
using engine::RectTransform;
using engine::ScreenRect;
using engine::Vector2;
using engine::Vector3;

namespace {

// The static_cast is unchecked, so pass only objects whose transform really is a RectTransform.
RectTransform& RectOf(GameObject& go) { return static_cast<RectTransform&>(go.transform()); }

class LayoutTest : public testsupport::UiFixture {
 protected:
  // These settings outlive a test's scene; left changed, they would alter the measurements of the
  // tests that follow.
  ~LayoutTest() override {
    engine::Screen::ResetSafeArea();
    engine::Screen::SetSize(540, 960);
    engine::Application::setIsEditor(false);
    Tools::SafeArea::Sim = Tools::SafeArea::SimDevice::None;
  }
};

// Positions are relative to the 400 by 400 parent: an element of width 100 at x = 320 ends at 420,
// so it moves back by 20. Both horizontal corrections are worked out from the starting position
// and then added. For the wide element the right edge is at 490, so -10 + 10 - 90 gives -90;
// correcting one side after the other would give -100.
TEST_F(LayoutTest, AdjustPositionPullsTheElementBackOverEachEdgeItCrosses) {
  struct Case {
    Vector2 size, start, end;
  } cases[] = {
      {{100, 100}, {320, 50}, {300, 50}},    // 20 past the right edge
      {{100, 100}, {-10, 50}, {0, 50}},      // 10 past the left edge
      {{100, 100}, {50, -30}, {50, 0}},      // below
      {{100, 100}, {50, 330}, {50, 300}},    // above
      {{100, 100}, {150, 150}, {150, 150}},  // inside
      {{500, 100}, {-10, 0}, {-90, 0}},      // wider: +10 for the left, -90 for the right
  };
  GameObject& parent = Rect("Parent", 100, 100, 400, 400);
  for (const Case& c : cases) {
    GameObject& element = Rect("Element", c.start.x, c.start.y, c.size.x, c.size.y, &parent);
    auto& adjust = element.AddComponent<UIAdjustPosition>();
    adjust.uiElement = engine::Handle<RectTransform>(RectOf(element));
    adjust.parentRect = engine::Handle<RectTransform>(RectOf(parent));
    Frames(1);
    Vector2 p = RectOf(element).anchoredPosition();
    EXPECT_NEAR(p.x, c.end.x, 1e-3f) << c.start.x << "," << c.start.y;
    EXPECT_NEAR(p.y, c.end.y, 1e-3f) << c.start.x << "," << c.start.y;
    engine::Destroy(element);
  }
}

// Enabling the host hides the target at once and starts the wait, which the checks place between
// 1.9 and 2.1 seconds.
TEST_F(LayoutTest, DelayVisibilityShowsTheTargetOnlyADelayAfterTheLastEnabling) {
  GameObject& target = Rect("Target", 0, 0, 10, 10);
  GameObject& host = Rect("Host", 0, 0, 10, 10);
  host.SetActive(false);
  auto& delay = host.AddComponent<UIDelayVisibility>();
  delay.target = engine::Handle<GameObject>(target);
  host.SetActive(true);
  EXPECT_FALSE(target.activeSelf());
  Seconds(1);
  host.SetActive(false);  // cancels the pending show
  EXPECT_FALSE(target.activeSelf());
  // This is 2.5 seconds after the first enabling, long enough for the show to have happened had
  // disabling not cancelled it.
  Seconds(1.5);
  EXPECT_FALSE(target.activeSelf());
  host.SetActive(true);
  Seconds(1.9);
  EXPECT_FALSE(target.activeSelf());
  Seconds(0.2);
  EXPECT_TRUE(target.activeSelf());
  host.SetActive(false);
  EXPECT_TRUE(target.activeSelf());  // disabling leaves the target as it is
}

// Anchors are the area's edges divided by the screen size: left 20 / 540, right (20 + 500) / 540,
// bottom 40 / 960, top (40 + 880) / 960.
TEST_F(LayoutTest, SafeAreaSetsTheAnchorsAndFollowsChangesOnly) {
  engine::Screen::SetSafeArea({20, 40, 500, 880});
  GameObject& panel = Rect("Panel", 0, 0, 100, 100);
  panel.SetActive(false);
  auto& area = panel.AddComponent<Tools::SafeArea>();
  area.Logging = true;
  panel.SetActive(true);  // Awake applies
  RectTransform& rt = RectOf(panel);
  EXPECT_EQ(area.Panel(), &rt);
  EXPECT_NEAR(rt.anchorMin.x, 20.f / 540, 1e-6f);
  EXPECT_NEAR(rt.anchorMin.y, 40.f / 960, 1e-6f);
  EXPECT_NEAR(rt.anchorMax.x, 520.f / 540, 1e-6f);
  EXPECT_NEAR(rt.anchorMax.y, 920.f / 960, 1e-6f);
  ASSERT_EQ(logs.size(), 1u);
  EXPECT_EQ(logs[0], "New safe area applied to Panel: x=20, y=40, w=500, h=880 on full extents w=540, h=960");

  // The anchor is overwritten by hand as a probe: if the component applied the area again each
  // frame, the zero would not survive.
  rt.anchorMin = {0, 0};
  Frames(2);  // nothing changed: the anchors are left alone
  EXPECT_EQ(rt.anchorMin, Vector2(0, 0));
  EXPECT_EQ(logs.size(), 1u);

  area.ConformY = false;
  // The rectangle changes together with ConformY so that the component has a new area to apply.
  // The right edge becomes (30 + 480) / 540.
  engine::Screen::SetSafeArea({30, 40, 480, 880});
  Frames(1);
  EXPECT_NEAR(rt.anchorMin.x, 30.f / 540, 1e-6f);
  EXPECT_NEAR(rt.anchorMax.x, 510.f / 540, 1e-6f);
  EXPECT_EQ(rt.anchorMin.y, 0.f);  // the full height
  EXPECT_EQ(rt.anchorMax.y, 1.f);
  EXPECT_EQ(area.LastSafeArea(), (ScreenRect{30, 40, 480, 880}));  // what was measured, not what was applied

  engine::Screen::SetSize(600, 960);  // same safe area, new screen size
  Frames(1);
  EXPECT_NEAR(rt.anchorMin.x, 30.f / 600, 1e-6f);
}

// The simulated rectangle is a set of fractions scaled by the current screen size, about 40.2 for
// y in portrait. Swapping width and height selects a second set of fractions.
TEST_F(LayoutTest, SafeAreaSimulatesDevicesOnlyInsideAnEditor) {
  Tools::SafeArea::Sim = Tools::SafeArea::SimDevice::iPhoneX;
  EXPECT_EQ(Tools::SafeArea::GetSafeArea(), (ScreenRect{0, 0, 540, 960}));
  engine::Application::setIsEditor(true);
  ScreenRect portrait = Tools::SafeArea::GetSafeArea();
  EXPECT_NEAR(portrait.y, 0.0418719f * 960, 1e-3f);
  EXPECT_NEAR(portrait.height, 0.9039409f * 960, 1e-3f);
  EXPECT_NEAR(portrait.width, 540, 1e-3f);
  engine::Screen::SetSize(960, 540);
  ScreenRect landscape = Tools::SafeArea::GetSafeArea();
  EXPECT_NEAR(landscape.x, 0.0541872f * 960, 1e-3f);
  EXPECT_NEAR(landscape.y, 0.056f * 540, 1e-3f);
  EXPECT_NEAR(landscape.width, 0.8916256f * 960, 1e-3f);
  EXPECT_NEAR(landscape.height, 0.944f * 540, 1e-3f);
}

TEST_F(LayoutTest, SafeAreaWithoutRectTransformRemovesItsObject) {
  GameObject& plain = scene().CreateObject("Plain");
  // The handle is taken first because adding the component destroys the object. From then on the
  // test asks the handle and leaves the reference alone.
  engine::Handle<GameObject> h(plain);
  plain.AddComponent<Tools::SafeArea>();
  EXPECT_FALSE(h);
  ASSERT_EQ(logs.size(), 1u);
  EXPECT_NE(logs[0].find("Plain"), std::string::npos);
  EXPECT_NE(logs[0].find("RectTransform"), std::string::npos);
}

// GetWorldPosition yields fractions of the screen with the depth kept: 135 / 540 = 0.25 and 720 /
// 960 = 0.75.
TEST_F(LayoutTest, PositionConversionsGoThroughTheCameras) {
  GameObject& camGo = scene().CreateObject("Cam");
  camGo.transform().setPosition({0, 0, -10});
  auto& cam = camGo.AddComponent<engine::Camera>();
  cam.fieldOfView = 90;  // half height 10 at distance 10
  UIPositionToWorldPosition conversion(cam, nullptr);
  Vector3 v = conversion.GetWorldPosition({135, 720, 10});
  EXPECT_NEAR(v.x, 0.25f, 1e-4f);
  EXPECT_NEAR(v.y, 0.75f, 1e-4f);
  EXPECT_NEAR(v.z, 10, 1e-3f);

  GameObject& uiCamGo = scene().CreateObject("UiCam");
  uiCamGo.transform().setPosition({0, 0, -10});
  auto& uiCam = uiCamGo.AddComponent<engine::Camera>();
  uiCam.orthographic = true;
  uiCam.orthographicSize = 5;  // half the perspective camera's height at depth 10
  auto& canvasComp = *canvas->GetComponent<engine::ui::Canvas>();
  // The canvas has no camera assigned yet, and the conversion reports that as a null reference.
  EXPECT_THROW(
      UIPositionToWorldPosition::WorldPositionToScreenSpaceCameraPosition(cam, canvasComp, {2, 1, 0}),
      engine::NullReferenceException);
  canvasComp.worldCamera = engine::Handle<engine::Camera>(uiCam);
  // The point appears at 2/10 and 1/10 of the perspective camera's half height. The orthographic
  // half height is 5, so the same screen spot is (1, 0.5).
  Vector2 p = UIPositionToWorldPosition::WorldPositionToScreenSpaceCameraPosition(cam, canvasComp, {2, 1, 0});
  EXPECT_NEAR(p.x, 1, 1e-4f);
  EXPECT_NEAR(p.y, 0.5f, 1e-4f);
}

// Records what the scroller hands over; a start of -1 means that the cell was not filled.
class IntCell : public engine::Component, public IQvScrollerCell<int> {
 public:
  int start = -1;
  std::size_t seen = 0;
  void SetData(const std::vector<int>& data, int startIndex) override {
    start = startIndex;
    seen = data.size();
  }
};

class IntScroller : public AbstractQvScroller<int> {};

// Seven items at three per row need three rows, the last holding one item. Each cell receives the
// whole list plus the index of its row's first item, hence 0, 3 and 6 with 7 items seen.
TEST_F(LayoutTest, ScrollerBaseGroupsItemsIntoRowsAndStartsEachRowAtItsFirstItem) {
  runtime().types().RegisterComponent<IntCell>("IntCell");
  GameObject& cell = Rect("Cell", 0, 0, 100, 100);
  cell.AddComponent<IntCell>();
  GameObject& list = Rect("List", 0, 0, 300, 400);
  auto& scroller = list.AddComponent<engine::ui::Scroller>();
  auto& base = list.AddComponent<IntScroller>();
  base.cellViewTemplate = engine::Handle<GameObject>(cell);
  base.cellViewSize = 100;
  base.numberOfCellsPerRow = 3;
  Inject(base);
  // Injection hides the template cell and registers the component as the scroller's delegate; the
  // row views made from it are active again.
  EXPECT_FALSE(cell.activeSelf());
  EXPECT_EQ(scroller.Delegate(), &base);
  base.AddData(std::vector<int>{1, 2, 3, 4, 5, 6});
  base.AddData(7);
  Frames(1);
  EXPECT_EQ(scroller.NumberOfCells(), 3);
  std::vector<int> starts;
  for (int row = 0; row < 3; ++row) {
    GameObject* view = scroller.GetActiveView(row);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->activeSelf());
    starts.push_back(view->GetComponent<IntCell>()->start);
    EXPECT_EQ(view->GetComponent<IntCell>()->seen, 7u);
  }
  EXPECT_EQ(starts, (std::vector<int>{0, 3, 6}));

  // Reset drops the earlier seven items, otherwise 37 items would make 13 rows. Refresh also
  // returns the list to the top, undoing the scroll to 300.
  base.Reset();
  base.AddData(std::vector<int>(30, 0));  // 10 rows
  base.Refresh();
  scroller.SetScrollPosition(300);
  base.Refresh();
  EXPECT_EQ(scroller.ScrollPosition(), 0);
  EXPECT_EQ(scroller.NumberOfCells(), 10);

  // The row count comes from dividing by this number, so zero is rejected with an exception.
  base.numberOfCellsPerRow = 0;
  EXPECT_THROW(base.Refresh(), engine::ArgumentOutOfRangeException);
}

}  // namespace

#include <memory>
#include <string>
#include <vector>

#include "core/common/LevelSignal.h"
#include "core/common/MoveSignal.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "kit/ui/AbstractUIBetterButtonDispatcher.h"
#include "kit/ui/LevelSignalDispatcher.h"
#include "kit/ui/MoveSignalTextRenderer.h"
#include "kit/ui/UIBetterButton.h"
#include "kit/ui/UIBetterButtonOncePerShow.h"
#include "kit/ui/UIPanelNameContainer.h"
#include "support/UiFixture.h"

using namespace Quenvar::SDK;

namespace {

class Counter : public UIButton {
 public:
  int clicks = 0;

 protected:
  void OnClick() override { ++clicks; }
};

class LevelBetterDispatcher : public AbstractUIBetterButtonDispatcher<LevelSignal> {};

class ButtonsTest : public testsupport::UiFixture {
 protected:
  Counter& MakeCounter(UIButton::State state, float delay) {
    auto& go = Rect("button", 0, 0, 200, 100);
    go.AddComponent<engine::ui::Image>();
    button = &go.AddComponent<engine::ui::Button>();
    auto& c = go.AddComponent<Counter>();
    c.state = state;
    c.delaySec = delay;
    Frames(1);  // Start subscribes
    return c;
  }
  std::shared_ptr<UIBetterButtonProfile> Profile() {
    auto p = std::make_shared<UIBetterButtonProfile>();
    for (int i = 0; i < 3; ++i) {
      UIBetterButtonProfile::Config c;
      c.up = engine::AssetRef<engine::Sprite>(std::make_shared<engine::Sprite>(), "up" + std::to_string(i));
      c.down = engine::AssetRef<engine::Sprite>(std::make_shared<engine::Sprite>(), "down" + std::to_string(i));
      p->Other.push_back(c);
    }
    p->disable.up = engine::AssetRef<engine::Sprite>(std::make_shared<engine::Sprite>(), "off-up");
    p->disable.down = engine::AssetRef<engine::Sprite>(std::make_shared<engine::Sprite>(), "off-down");
    p->pressOffset = {0, -10, 0};
    return p;
  }
  engine::ui::Button* button = nullptr;
};

}  // namespace

TEST_F(ButtonsTest, ThrottleHandlesOneClickPerFiveSeconds) {
  Counter& c = MakeCounter(UIButton::State::Throttle, 0);
  button->Click();  // 0 s
  Seconds(1);
  button->Click();  // 1 s
  Seconds(3.9);
  button->Click();  // 4.9 s
  Frames(1);
  EXPECT_EQ(c.clicks, 1);
  EXPECT_EQ(c.clickCount(), 3);  // every click counts, handled or not
  Seconds(0.2);
  EXPECT_EQ(c.clickCount(), 0);  // the throttle timer reset it
  button->Click();  // 5.1 s
  Frames(1);
  EXPECT_EQ(c.clicks, 2);
  EXPECT_EQ(c.clickCount(), 1);
}

TEST_F(ButtonsTest, ThrottledClicksLeaveNothingOnTheDestroyList) {
  Counter& c = MakeCounter(UIButton::State::Throttle, 0);
  engine::GameObject& go = c.gameObject();
  const std::size_t callbacks = go.destroyCallbackCount();
  for (int i = 0; i < 10; ++i) {
    button->Click();
    Seconds(5.1);
  }
  EXPECT_EQ(c.clicks, 10);
  EXPECT_EQ(go.destroyCallbackCount(), callbacks);

  // The button alone destroyed while its reset timer runs: neither the timer
  // nor later clicks of the toolkit button reach it.
  button->Click();
  Frames(1);
  engine::Destroy(c);
  Frames(1);  // freed
  button->Click();
  Seconds(5.1);
  EXPECT_TRUE(go.IsAlive());
  EXPECT_TRUE(logs.empty());
}

TEST_F(ButtonsTest, StatesAndDelay) {
  Counter& off = MakeCounter(UIButton::State::Disable, 0);
  engine::ui::Button* offButton = button;
  Counter& on = MakeCounter(UIButton::State::Active, 0.5f);
  offButton->Click();
  button->Click();
  button->Click();
  Seconds(0.4);
  EXPECT_EQ(on.clicks, 0);
  Seconds(0.2);
  EXPECT_EQ(on.clicks, 2);
  EXPECT_EQ(off.clicks, 0);
  EXPECT_EQ(off.clickCount(), 1);
  on.state = static_cast<UIButton::State>(7);
  EXPECT_THROW(on.HandleClick(), engine::ArgumentOutOfRangeException);
}

TEST_F(ButtonsTest, ADelayedClickNeverReachesADestroyedButton) {
  Counter& c = MakeCounter(UIButton::State::Active, 0.5f);
  engine::Handle<Counter> h(c);
  button->Click();
  engine::Destroy(c.gameObject());
  Seconds(1);  // the delayed click is dropped with its object
  EXPECT_FALSE(h);
  EXPECT_TRUE(logs.empty());
}

TEST_F(ButtonsTest, BetterButtonLooksAndActions) {
  auto& go = Rect("better", 100, 100, 200, 100);
  auto& child = Rect("label", 0, 0, 50, 50, &go);
  auto& image = go.AddComponent<engine::ui::Image>();
  auto& b = go.AddComponent<UIBetterButton>();
  b.profile = engine::AssetRef<UIBetterButtonProfile>(Profile());
  b.profileIndex = 5;  // wraps to look 2
  b.children = engine::Handle<engine::Transform>(child.transform());
  Inject(b);
  int actions = 0;
  b.BindClick([&] { ++actions; });
  EXPECT_EQ(image.sprite.path(), "up2");
  float upY = child.transform().localPosition().y;

  auto& es = engine::ui::EventSystem::Current();
  es.PointerDown(-1, {75, 75});  // canvas (150, 150)
  EXPECT_EQ(image.sprite.path(), "down2");
  EXPECT_FLOAT_EQ(child.transform().localPosition().y, upY - 10);
  es.PointerUp(-1, {500, 900});  // released outside
  EXPECT_EQ(image.sprite.path(), "up2");
  EXPECT_FLOAT_EQ(child.transform().localPosition().y, upY);
  EXPECT_EQ(actions, 0);

  b.IsActive(false);
  EXPECT_EQ(image.sprite.path(), "off-up");
  Click(150, 150);
  EXPECT_EQ(actions, 1);  // an inactive look still clicks
}

TEST_F(ButtonsTest, ActionsBoundDuringAClickWaitForTheNextClick) {
  auto& go = Rect("better", 100, 100, 200, 100);
  auto& child = Rect("label", 0, 0, 50, 50, &go);
  go.AddComponent<engine::ui::Image>();
  auto& b = go.AddComponent<UIBetterButton>();
  b.profile = engine::AssetRef<UIBetterButtonProfile>(Profile());
  b.children = engine::Handle<engine::Transform>(child.transform());
  Inject(b);
  std::vector<std::string> ran;
  // Each run of the first action binds many more, enough to move any
  // contiguous storage, then reads its own captures (small enough to live
  // inside the action's storage).
  b.BindClick([&b, &ran] {
    for (int i = 0; i < 64; ++i) b.BindClick([&ran, i] { ran.push_back("bound " + std::to_string(i)); });
    ran.push_back("binder");
  });
  b.BindClick([&ran] { ran.push_back("second"); });
  Click(150, 150);
  EXPECT_EQ(ran, (std::vector<std::string>{"binder", "second"}));
  ran.clear();
  Click(150, 150);
  ASSERT_EQ(ran.size(), 2u + 64u);
  EXPECT_EQ(ran[0], "binder");
  EXPECT_EQ(ran[1], "second");
  EXPECT_EQ(ran[2], "bound 0");
  EXPECT_EQ(ran.back(), "bound 63");
}

TEST_F(ButtonsTest, DispatchersPublishEveryClickUnlessBindingIsOff) {
  std::vector<LevelSignal> seen;
  bus.GetObservable<LevelSignal>().Subscribe([&](LevelSignal s) { seen.push_back(s); });
  auto make = [&](bool bindOff) -> LevelBetterDispatcher& {
    auto& go = Rect("d", 0, 0, 100, 100);
    go.AddComponent<engine::ui::Image>();
    auto& b = go.AddComponent<UIBetterButton>();
    b.profile = engine::AssetRef<UIBetterButtonProfile>(Profile());
    b.children = engine::Handle<engine::Transform>(go.transform());
    auto& d = go.AddComponent<LevelBetterDispatcher>();
    d.message = LevelSignal::Skip;
    d.bindClickDisable = bindOff;
    scene().container().InjectGameObject(go);  // button first, then its dispatcher
    return d;
  };
  make(false);
  Click(50, 50);
  Click(50, 50);
  EXPECT_EQ(seen, (std::vector<LevelSignal>{LevelSignal::None, LevelSignal::Skip, LevelSignal::Skip}));
  engine::Destroy(canvas->transform().GetChild(0).gameObject());
  LevelBetterDispatcher& quiet = make(true);
  Click(50, 50);
  EXPECT_EQ(seen.size(), 3u);
  quiet.OnClick();
  EXPECT_EQ(seen.size(), 4u);
}

// A once-per-show button acts on the first click of each showing of its
// panel; naming the shown panel again is not a new showing.
TEST_F(ButtonsTest, AOncePerShowButtonActsOnceForEachShowingOfItsPanel) {
  using P = Quenvar::IDS::UIPanelName;
  enum Step { Click, ShowWin, ShowMain };
  struct Case {
    const char* name;
    std::vector<Step> steps;
    int published;
  };
  const Case cases[] = {
      {"before the panel shows", {Click, Click}, 0},
      {"three clicks in one showing", {ShowWin, Click, Click, Click}, 1},
      {"the shown panel named again", {ShowWin, Click, ShowWin, Click}, 1},
      {"two showings", {ShowWin, Click, ShowMain, ShowWin, Click, Click}, 2},
      {"shown and hidden unclicked", {ShowWin, ShowMain, Click}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    bus.GetDispatcher<P>().Value(P::Main);
    auto& panel = Rect("panel", 0, 0, 400, 400);
    panel.AddComponent<UIPanelNameContainer>().panelNames = {P::Win};
    auto& go = Rect("button", 0, 0, 100, 100, &panel);
    go.AddComponent<engine::ui::Image>();
    auto& b = go.AddComponent<UIBetterButton>();
    b.profile = engine::AssetRef<UIBetterButtonProfile>(Profile());
    b.children = engine::Handle<engine::Transform>(go.transform());
    go.AddComponent<UIBetterButtonOncePerShow>();
    auto& d = go.AddComponent<LevelBetterDispatcher>();
    d.message = LevelSignal::Skip;
    d.bindClickDisable = true;
    scene().container().InjectGameObject(go);
    int published = 0;
    auto sub = bus.GetObservable<LevelSignal>().Subscribe(
        [&](LevelSignal s) { published += s == LevelSignal::Skip; });
    for (Step step : c.steps) {
      if (step == Click) b.OnClick();
      if (step == ShowWin) bus.GetDispatcher<P>().Value(P::Win);
      if (step == ShowMain) bus.GetDispatcher<P>().Value(P::Main);
    }
    EXPECT_EQ(published, c.published);
    sub.Dispose();
    bus.GetDispatcher<LevelSignal>().Value(LevelSignal::None);
    engine::Destroy(panel);
    Frames(1);
  }
}

TEST_F(ButtonsTest, SignalTextRendererShowsTheCurrentValueAtConstruction) {
  bus.GetDispatcher<MoveSignal>().Value(MoveSignal(true, 4));
  auto& go = Rect("moves", 0, 0, 100, 100);
  auto& target = Rect("badge", 0, 0, 10, 10);
  auto& text = go.AddComponent<engine::ui::Text>();
  auto& r = go.AddComponent<MoveSignalTextRenderer>();
  r.text = engine::Handle<engine::ui::Text>(text);
  r.visibilityTarget = engine::Handle<engine::GameObject>(target);
  Inject(r);
  EXPECT_EQ(text.text, "4");
  EXPECT_TRUE(target.activeSelf());
  bus.GetDispatcher<MoveSignal>().Value(MoveSignal::Empty());
  EXPECT_FALSE(target.activeSelf());

  auto& bare = Rect("bare", 0, 0, 1, 1).AddComponent<MoveSignalTextRenderer>();
  EXPECT_THROW(Inject(bare), engine::NullReferenceException);
}

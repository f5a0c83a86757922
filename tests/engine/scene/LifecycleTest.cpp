#include <string>
#include <vector>

#include "engine/inject/Container.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {
std::vector<std::string>* g_calls = nullptr;

class Recorder : public Component {
 public:
  std::string id = "r";
  void Construct() { Log("Construct"); }
  void Awake() override { Log("Awake"); }
  void OnEnable() override { Log("OnEnable"); }
  void Start() override { Log("Start"); }
  void Update() override { Log("Update"); }
  void OnDisable() override { Log("OnDisable"); }
  void OnDestroy() override { Log("OnDestroy"); }

 private:
  void Log(const char* what) {
    if (g_calls) g_calls->push_back(id + "." + what);
  }
};

class Thrower : public Component {
 public:
  void Update() override { throw InvalidOperationException("boom"); }
};

class SelfDestroyer : public Component {
 public:
  int updates = 0;
  void Update() override {
    ++updates;
    Destroy(gameObject());
  }
};

class LifecycleTest : public testsupport::EngineFixture {
 protected:
  LifecycleTest() { g_calls = &calls; }
  ~LifecycleTest() override { g_calls = nullptr; }
  std::vector<std::string> calls;
};
}  // namespace

TEST_F(LifecycleTest, AddComponentOnActiveObjectRunsAwakeEnableThenStartBeforeFirstUpdate) {
  GameObject& go = scene().CreateObject("a");
  go.AddComponent<Recorder>();
  EXPECT_EQ(calls, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
  Frames(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.Start", "r.Update", "r.Update"}));
}

TEST_F(LifecycleTest, InactiveObjectDefersAwakeUntilActivated) {
  GameObject& go = scene().CreateObject("a");
  go.SetActive(false);
  go.AddComponent<Recorder>();
  Frames(1);
  EXPECT_TRUE(calls.empty());
  go.SetActive(true);
  go.SetActive(false);
  EXPECT_EQ(calls, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.OnDisable"}));
}

TEST_F(LifecycleTest, ParentDeactivationDisablesChildrenAndHandlesSeeDestroy) {
  GameObject& parent = scene().CreateObject("p");
  GameObject& child = scene().CreateObject("c", &parent.transform());
  auto& r = child.AddComponent<Recorder>();
  Handle<Recorder> h(r);
  parent.SetActive(false);
  EXPECT_FALSE(child.activeInHierarchy());
  EXPECT_TRUE(child.activeSelf());
  parent.SetActive(true);
  Destroy(parent);
  EXPECT_EQ(h.get(), nullptr);
  EXPECT_THROW((void)h->id, NullReferenceException);
  EXPECT_EQ(calls, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.OnDisable", "r.OnEnable", "r.OnDisable",
                                             "r.OnDestroy"}));
  Frames(1);  // freed at the end of the frame; the handle stays safe
  EXPECT_FALSE(h);
}

TEST_F(LifecycleTest, DestroyDuringUpdateStopsFurtherCallsThatFrame) {
  GameObject& a = scene().CreateObject("a");
  auto& d = a.AddComponent<SelfDestroyer>();
  auto& r = a.AddComponent<Recorder>();
  Handle<SelfDestroyer> hd(d);
  (void)r;
  Frames(3);
  EXPECT_FALSE(hd);
  // Recorder saw Start but never an Update: its object died first in the frame.
  EXPECT_EQ(calls, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.Start", "r.OnDisable", "r.OnDestroy"}));
}

TEST_F(LifecycleTest, CallbackExceptionIsLoggedAndFrameGoesOn) {
  GameObject& a = scene().CreateObject("a");
  a.AddComponent<Thrower>();
  a.AddComponent<Recorder>();
  Frames(1);
  ASSERT_FALSE(logs.empty());
  EXPECT_NE(logs[0].find("boom"), std::string::npos);
  EXPECT_EQ(calls.back(), "r.Update");
}

TEST_F(LifecycleTest, DisabledComponentGetsNoUpdateAndStartWaitsForEnable) {
  GameObject& a = scene().CreateObject("a");
  auto& r = a.AddComponent<Recorder>();
  r.setEnabled(false);
  Frames(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.OnDisable"}));
  r.setEnabled(true);
  Frames(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.OnDisable", "r.OnEnable", "r.Start",
                                             "r.Update"}));
}

TEST_F(LifecycleTest, ContainerInstantiatedComponentIsConstructedBeforeAwake) {
  GameObject& a = scene().CreateObject("a");
  scene().container().InstantiateComponent<Recorder>(a);
  EXPECT_EQ(calls, (std::vector<std::string>{"r.Construct", "r.Awake", "r.OnEnable"}));
}

TEST_F(LifecycleTest, ComponentLookupsFollowHierarchyOrderAndActivity) {
  GameObject& root = scene().CreateObject("root");
  GameObject& a = scene().CreateObject("a", &root.transform());
  GameObject& b = scene().CreateObject("b", &root.transform());
  GameObject& a1 = scene().CreateObject("a1", &a.transform());
  auto& ra1 = a1.AddComponent<Recorder>();
  auto& rb = b.AddComponent<Recorder>();
  ra1.id = "a1";
  rb.id = "b";
  auto all = root.GetComponentsInChildren<Recorder>();
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0]->id, "a1");
  a.SetActive(false);
  EXPECT_EQ(root.GetComponentInChildren<Recorder>()->id, "b");
  EXPECT_EQ(root.GetComponentsInChildren<Recorder>(true).size(), 2u);
  EXPECT_EQ(a1.GetComponentInParent<Recorder>(), nullptr);  // inactive chain
  EXPECT_EQ(a1.GetComponentInParent<Recorder>(true), &ra1);
  EXPECT_EQ(root.transform().Find("a/a1"), &a1.transform());
  EXPECT_THROW(root.transform().GetChild(5), IndexOutOfRangeException);
}

TEST_F(LifecycleTest, TransformParentingKeepsWorldPose) {
  GameObject& p = scene().CreateObject("p");
  p.transform().setPosition({10, 0, 0});
  p.transform().setLocalScale({2, 2, 2});
  GameObject& c = scene().CreateObject("c");
  c.transform().setPosition({12, 2, 0});
  c.transform().SetParent(&p.transform());
  EXPECT_NEAR(c.transform().localPosition().x, 1.f, 1e-5);
  EXPECT_NEAR(c.transform().position().x, 12.f, 1e-5);
  EXPECT_NEAR(c.transform().position().y, 2.f, 1e-5);
  EXPECT_THROW(p.transform().SetParent(&c.transform()), InvalidOperationException);
}

#include "engine/rx/Subject.h"
#include "engine/scene/AddTo.h"

TEST_F(LifecycleTest, SubscriptionsTiedToAnObjectEndAtDestroyNotAtDeactivation) {
  rx::Subject<int> subject;
  GameObject& go = scene().CreateObject("a");
  auto& r = go.AddComponent<Recorder>();
  int seen = 0;
  AddTo(subject.AsObservable().Subscribe([&](const int&) { ++seen; }), r);
  go.SetActive(false);
  subject.OnNext(1);
  Destroy(go);
  subject.OnNext(2);
  EXPECT_EQ(seen, 1);
}

TEST_F(LifecycleTest, InjectionRunsBottomUpAndInComponentOrderOnOneObject) {
  GameObject& parent = scene().CreateObject("p");
  parent.SetActive(false);
  GameObject& child = scene().CreateObject("c", &parent.transform());
  auto& first = parent.AddComponent<Recorder>();
  auto& second = parent.AddComponent<Recorder>();
  auto& kid = child.AddComponent<Recorder>();
  first.id = "p1";
  second.id = "p2";
  kid.id = "c";
  scene().container().InjectGameObject(parent);
  EXPECT_EQ(calls, (std::vector<std::string>{"c.Construct", "p1.Construct", "p2.Construct"}));
}

TEST_F(LifecycleTest, RectTransformsAreLaidOutByAnchorsPivotAndSize) {
  GameObject& canvas = scene().CreateObject("canvas", nullptr, true);
  auto& root = static_cast<RectTransform&>(canvas.transform());
  root.pivot = {0, 0};
  root.sizeDelta = {1080, 1920};
  GameObject& panel = scene().CreateObject("panel", &canvas.transform(), true);
  auto& rt = static_cast<RectTransform&>(panel.transform());
  rt.anchorMin = {0, 0};
  rt.anchorMax = {1, 0};  // stretched along the bottom edge
  rt.pivot = {0.5f, 0};
  rt.sizeDelta = {-80, 200};
  rt.setAnchoredPosition({0, 40});
  Rect r = rt.worldRect();
  EXPECT_FLOAT_EQ(r.min.x, 40);
  EXPECT_FLOAT_EQ(r.max.x, 1040);
  EXPECT_FLOAT_EQ(r.min.y, 40);
  EXPECT_FLOAT_EQ(r.max.y, 240);
  // Moving in world space moves the anchored position; scale shrinks around the pivot.
  rt.setPosition({540, 100, 0});
  EXPECT_FLOAT_EQ(rt.anchoredPosition().y, 100);
  rt.setLocalScale({0.5f, 0.5f, 1});
  EXPECT_FLOAT_EQ(rt.worldRect().size().x, 500);
  EXPECT_FLOAT_EQ(rt.worldRect().min.y, 100);
}

#include <gtest/gtest.h>

#include <string>

#include "core/storage/DAOTestInstaller.h"
#include "core/storage/SqlManager.h"
#include "engine/assets/EventList.h"
#include "engine/platform/Application.h"
#include "engine/scene/Transform.h"
#include "engine/spline/SplineComputer.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "services/ServicesTypes.h"
#include "services/devtools/AGizmo.h"
#include "services/devtools/AGizmoDummy.h"
#include "services/devtools/DAOTest.h"
#include "services/devtools/FpsCounterText.h"
#include "services/devtools/FpsDisplay.h"
#include "services/devtools/MenuCommands.h"
#include "services/devtools/SplineDebug.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

using namespace Quenvar::SDK;
using engine::Color;
using engine::Vector3;

namespace Storage = ::Quenvar::SDK::Quenvar::SDK::Storage;

TEST(AGizmoTest, IdsCountOnAcrossClearAndRemoveReportsPresence) {
  engine::Runtime rt(engine::Runtime::Options{});
  auto& gizmo = rt.CreateScene("s").CreateObject("gizmo").AddComponent<AGizmo>();
  EXPECT_EQ(gizmo.AddLine({0, 0, 0}, {1, 0, 0}), 1);
  EXPECT_EQ(gizmo.AddPoint({2, 0, 0}), 2);
  gizmo.ClearAll();
  EXPECT_TRUE(gizmo.Commands().empty());
  EXPECT_FALSE(gizmo.Remove(2));
  EXPECT_EQ(gizmo.AddPoint({3, 0, 0}), 3);
  EXPECT_TRUE(gizmo.Remove(3));
  EXPECT_FALSE(gizmo.Remove(3));
  EXPECT_EQ(gizmo.AddLine({0, 0, 0}, {0, 1, 0}), 4);
}

TEST(AGizmoTest, CommandsKeepTheColourOfTheirAddingInIdOrder) {
  engine::Runtime rt(engine::Runtime::Options{});
  auto& gizmo = rt.CreateScene("s").CreateObject("gizmo").AddComponent<AGizmo>();
  EXPECT_EQ(gizmo.Color(), Color(0, 1, 0, 1));
  int line = gizmo.AddLine({1, 2, 3}, {4, 5, 6});
  gizmo.Color({1, 0, 0, 1});
  int point = gizmo.AddPoint({7, 8, 9});
  gizmo.Color({0, 0, 1, 1});  // recolours nothing already kept

  ASSERT_EQ(gizmo.Commands().size(), 2u);
  auto it = gizmo.Commands().begin();
  EXPECT_EQ(it->first, line);
  EXPECT_EQ(it->second, (AGizmo::Command{AGizmo::CommandName::Line, {0, 1, 0, 1}, {1, 2, 3}, {4, 5, 6}}));
  ++it;
  EXPECT_EQ(it->first, point);
  EXPECT_EQ(it->second, (AGizmo::Command{AGizmo::CommandName::point, {1, 0, 0, 1}, {7, 8, 9}, {0, 0, 0}}));
}

TEST(AGizmoDummyTest, KeepsOnlyTheColour) {
  AGizmoDummy dummy;
  EXPECT_EQ(dummy.Color(), Color(0, 0, 0, 0));
  EXPECT_EQ(dummy.AddLine({0, 0, 0}, {1, 1, 1}), 0);
  EXPECT_EQ(dummy.AddPoint({1, 1, 1}), 0);
  EXPECT_TRUE(dummy.Remove(7));
  dummy.ClearAll();
  dummy.Color({0.2f, 0.4f, 0.6f, 0.8f});
  EXPECT_EQ(dummy.Color(), Color(0.2f, 0.4f, 0.6f, 0.8f));
}

TEST(FpsCounterTextTest, RoundsHalvesToTheEvenNeighbour) {
  struct Case {
    float count;
    const char* shown;
  } cases[] = {{60.5f, "60"}, {61.5f, "62"}, {59.5f, "60"}, {60.4f, "60"}, {60.6f, "61"}, {0.4f, "0"}};
  for (const Case& c : cases) EXPECT_EQ(FpsCounterText::RoundedText(c.count), c.shown) << c.count;
}

namespace {

/// A text with a frame-rate component on its object, at 60 frames per
/// second of real time.
class FrameRateTest : public testsupport::EngineFixture {
 protected:
  template <class T>
  T& Counter() {
    auto& go = scene().CreateObject("counter");
    text = &go.AddComponent<engine::ui::Text>();
    return go.AddComponent<T>();
  }
  engine::ui::Text* text = nullptr;
};

}  // namespace

TEST_F(FrameRateTest, CounterMeasuresOneFrameAfterATenthOfASecond) {
  auto& counter = Counter<FpsCounterText>();
  Frames(5);  // the first frame starts the wait
  EXPECT_EQ(text->text, "");
  Frames(3);
  EXPECT_EQ(text->text, "60");
  EXPECT_NEAR(counter.count(), 60.f, 1e-3f);
}

TEST_F(FrameRateTest, CounterShowsDotsWhileTheTimeScaleIsFarFromOne) {
  struct Case {
    float scale;
    const char* shown;
  } cases[] = {{1.05f, "57"}, {0.95f, "63"}, {1.2f, "..."}, {0.5f, "..."}};
  for (const Case& c : cases) {
    engine::Time::setTimeScale(c.scale);
    auto& counter = Counter<FpsCounterText>();
    Frames(20);
    EXPECT_EQ(text->text, c.shown) << c.scale;
    engine::Destroy(counter.gameObject());
  }
}

TEST_F(FrameRateTest, CounterPicksUpAgainWhenTheScaleReturnsToOne) {
  engine::Time::setTimeScale(2);
  Counter<FpsCounterText>();
  Frames(2);
  EXPECT_EQ(text->text, "...");
  engine::Time::setTimeScale(1);
  Frames(60);
  EXPECT_EQ(text->text, "60");
}

TEST_F(FrameRateTest, DisplayShowsTheMeanRateTwiceASecond) {
  Counter<FpsDisplay>();
  Frames(29);
  EXPECT_EQ(text->text, "");
  Frames(2);
  EXPECT_EQ(text->text, "FrameRate = 60.00");
  text->text.clear();
  Frames(31);
  EXPECT_EQ(text->text, "FrameRate = 60.00");
}

TEST_F(FrameRateTest, DisplayMeasuresUnscaledRatesAndSkipsPausedFrames) {
  Counter<FpsDisplay>();
  engine::Time::setTimeScale(0.5f);
  Frames(61);  // the interval counts scaled seconds: twice as many frames
  EXPECT_EQ(text->text, "FrameRate = 60.00");
  text->text.clear();
  engine::Time::setTimeScale(0);
  Frames(10);
  engine::Time::setTimeScale(1);
  Frames(31);
  EXPECT_EQ(text->text, "FrameRate = 60.00");
}

TEST_F(FrameRateTest, DisplayWithoutATextDoesNothing) {
  auto& display = scene().CreateObject("bare").AddComponent<FpsDisplay>();
  Frames(40);
  EXPECT_TRUE(display.isActiveAndEnabled());
  EXPECT_TRUE(logs.empty());
}

TEST(MenuCommandsTest, QuitGameFromAWiredButtonAsksTheRuntimeToQuit) {
  engine::Runtime rt(engine::Runtime::Options{});
  RegisterServicesTypes(rt.types());
  auto& go = rt.CreateScene("s").CreateObject("menu");
  go.AddComponent<MenuCommands>();
  EXPECT_FALSE(rt.QuitRequested());
  engine::Invoke({{engine::Handle<engine::GameObject>(go), "MenuCommands", "QuitGame"}});
  EXPECT_TRUE(rt.QuitRequested());
}

TEST(DAOTestTest, TheSelfTestSceneLeavesOneValueOfEachKindInTheStore) {
  testsupport::TempDir dir;
  dir.Write("project.json", R"({"scenes": ["selftest.json"], "layers": {"Default": 0}})");
  dir.Write("selftest.json", R"({"objects": [
      {"name": "Db", "components": [{"type": "SqlManager", "databaseName": "selftest.db"}]},
      {"name": "Installer", "components": [{"type": "DAOTestInstaller", "db": "Db"}]},
      {"name": "Test", "components": [{"type": "DAOTest"}]}]})");
  engine::Application::setPersistentDataPath(dir.str());
  engine::Runtime::Options o;
  o.assetsRoot = dir.str();
  engine::Runtime rt(std::move(o));
  RegisterServicesTypes(rt.types());
  rt.types().RegisterComponent<Storage::SqlManager>("SqlManager");
  rt.types().RegisterComponent<DAO::Test::DAOTestInstaller>("DAOTestInstaller");
  auto& store = rt.LoadSceneNow(0).container().Resolve<Storage::IDocumentDB>();
  EXPECT_EQ(store.Get<int>("int", 0), 0) << "nothing is written before the first frame";
  rt.RunFrames(1);

  EXPECT_EQ(store.Get<int>("int", 0), 42);
  EXPECT_EQ(store.Get<std::string>("str", ""), "hello world");
  EXPECT_FLOAT_EQ(store.Get<float>("float", 0.f), 3.14f);
  EXPECT_EQ(store.Get<DAOTest::TestData>("struct", {}), DAOTest::TestData{42});
  EXPECT_EQ(store.Get<int>("prefix-int.subkey", 0), 42);
  EXPECT_FLOAT_EQ(store.Get<float>("prefix-float.subkey", 0.f), 3.14f);
  EXPECT_EQ(store.Get<std::string>("prefix-str.subkey", ""), "hello world");
  EXPECT_EQ(store.Get<DAOTest::TestData>("prefix-TestData.subkey", {}), DAOTest::TestData{3});
}

TEST(SplineDebugTest, RidesTheSampledSplineAtItsPercent) {
  engine::Runtime rt(engine::Runtime::Options{});
  engine::Scene& scene = rt.CreateScene("s");
  auto& spline = scene.CreateObject("line").AddComponent<engine::SplineComputer>();
  spline.type = engine::SplineType::Linear;
  for (Vector3 p : {Vector3(0, 0, 0), Vector3(10, 0, 0), Vector3(10, 10, 0)})
    spline.SetPoint(spline.pointCount(), engine::SplinePoint(p));
  auto& marker = scene.CreateObject("marker").AddComponent<SplineDebug>();
  marker.splineComputer = spline;
  marker.rate = 4;
  marker.percent = 0.25;
  rt.RunFrames(1);
  SplineCache cache(spline, 4);
  Vector3 at = marker.transform().position();
  EXPECT_NEAR(at.x, 5, 1e-4f);
  EXPECT_NEAR(at.y, 0, 1e-4f);
  EXPECT_NEAR(std::abs(glm::dot(marker.transform().rotation(), cache.Rotation(0.25))), 1.f, 1e-5f);

  // Sampled once: a later edit of the spline is not seen, a new percent is.
  spline.SetPoint(1, engine::SplinePoint(Vector3(20, 0, 0)));
  spline.Rebuild();
  marker.percent = 0.75;
  rt.RunFrames(1);
  at = marker.transform().position();
  EXPECT_NEAR(at.x, 10, 1e-4f);
  EXPECT_NEAR(at.y, 5, 1e-4f);
}

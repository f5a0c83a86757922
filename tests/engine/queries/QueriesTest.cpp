#include <gmock/gmock.h>

#include <array>
#include <optional>

#include "engine/physics2d/Physics2DFixture.h"
#include "engine/queries/BoxCollider.h"
#include "engine/queries/ITriggerHandler.h"
#include "engine/queries/Physics.h"
#include "engine/queries/SphereCollider.h"

using namespace engine;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

namespace {

constexpr std::uint32_t kAll = 0xffffffffu;

/// Logs what its trigger hears: "enter x", "stay x", "exit x".
class Watcher : public Component, public ITriggerHandler {
 public:
  std::vector<std::string> calls;
  std::function<void(Collider&)> onStay;
  void OnTriggerEnter(Collider& other) override { calls.push_back("enter " + other.gameObject().name()); }
  void OnTriggerStay(Collider& other) override {
    calls.push_back("stay " + other.gameObject().name());
    if (onStay) onStay(other);
  }
  void OnTriggerExit(Collider& other) override { calls.push_back("exit " + other.gameObject().name()); }
};

class QueriesTest : private physicstest::ProjectDir, public testsupport::EngineFixture {
 protected:
  QueriesTest() : ProjectDir(), EngineFixture(dir.str()) { queries = std::make_unique<Physics>(runtime()); }

  std::uint32_t Mask(std::vector<std::string> names) { return runtime().project().GetMask(names); }

  GameObject& Object(const std::string& name, Vector3 at, const char* layer = "Default") {
    GameObject& go = scene().CreateObject(name);
    go.setLayer(runtime().project().NameToLayer(layer));
    go.transform().setPosition(at);
    return go;
  }
  BoxCollider& Box(const std::string& name, Vector3 at, Vector3 size, const char* layer = "Default") {
    auto& box = Object(name, at, layer).AddComponent<BoxCollider>();
    box.size = size;
    return box;
  }
  SphereCollider& Sphere(const std::string& name, Vector3 at, float radius, const char* layer = "Default") {
    auto& s = Object(name, at, layer).AddComponent<SphereCollider>();
    s.radius = radius;
    return s;
  }
  static std::string NameOf(const RaycastHit& hit) { return hit.collider->gameObject().name(); }

  std::unique_ptr<Physics> queries;
};

TEST_F(QueriesTest, RaycastTakesTheNearestHitWithinDistanceAndMask) {
  // A ball in front of a box, overlapping it: front faces at z = 3.5 and 4.
  Box("box", {0, 0, 5}, {2, 2, 2}, "Wall");
  Sphere("ball", {0, 0, 4.5f}, 1, "Insect");
  struct Case {
    std::uint32_t mask;
    float maxDistance;
    std::optional<std::string> expected;
    float distance;
  };
  const Case cases[] = {
      {kAll, Physics::kInfinity, "ball", 13.5f},
      {Mask({"Wall"}), Physics::kInfinity, "box", 14.f},
      {Mask({"Default", "Zone"}), Physics::kInfinity, std::nullopt, 0},
      {kAll, 13.4f, std::nullopt, 0},
      {kAll, 13.5f, "ball", 13.5f},
      {Mask({"Wall"}), 13.9f, std::nullopt, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mask " << c.mask << " max " << c.maxDistance);
    RaycastHit hit;
    // The direction need not be unit length.
    bool found = Physics::Raycast(Ray{{0, 0, -10}, {0, 0, 2}}, c.maxDistance, c.mask, hit);
    ASSERT_EQ(found, c.expected.has_value());
    if (!found) continue;
    EXPECT_EQ(NameOf(hit), *c.expected);
    EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
    EXPECT_NEAR(hit.point.z, -10 + c.distance, 1e-4f);
    EXPECT_NEAR(hit.normal.z, -1.f, 1e-4f);
  }
}

TEST_F(QueriesTest, RaycastSeesWorldPoseThroughParentsAndSkipsWhatItStartsIn) {
  GameObject& parent = Object("parent", {10, 0, 0});
  parent.transform().setRotation(math::Euler({0, 0, 90}));
  parent.transform().setLocalScale({2, 2, 2});
  GameObject& child = scene().CreateObject("child", &parent.transform());
  auto& box = child.AddComponent<BoxCollider>();
  box.center = {1, 0, 0};
  box.size = {2, 1, 1};  // world: 2 wide along y, 4 along x... turned: 4 along y, 2 along x

  RaycastHit hit;
  // Local x is world y, scaled 2: the centre is at (10, 2, 0), half sizes (1, 2, 1).
  ASSERT_TRUE(Physics::Raycast(Ray{{10, -10, 0}, {0, 1, 0}}, Physics::kInfinity, kAll, hit));
  EXPECT_NEAR(hit.distance, 10.f, 1e-4f);
  EXPECT_NEAR(hit.normal.y, -1.f, 1e-4f);
  ASSERT_TRUE(Physics::Raycast(Ray{{0, 2, 0}, {1, 0, 0}}, Physics::kInfinity, kAll, hit));
  EXPECT_NEAR(hit.distance, 9.f, 1e-4f);
  EXPECT_FALSE(Physics::Raycast(Ray{{11.5f, 2, 0}, {1, 0, 0}}, Physics::kInfinity, kAll, hit));

  // From inside the box the ray finds only what lies beyond it.
  EXPECT_FALSE(Physics::Raycast(Ray{{10, 2, 0}, {0, 0, 1}}, Physics::kInfinity, kAll, hit));
  Sphere("far", {10, 2, 6}, 1);
  ASSERT_TRUE(Physics::Raycast(Ray{{10, 2, 0}, {0, 0, 1}}, Physics::kInfinity, kAll, hit));
  EXPECT_EQ(NameOf(hit), "far");
  EXPECT_FALSE(Physics::Raycast(Ray{{10, 2, 0}, {0, 0, 0}}, Physics::kInfinity, kAll, hit));

  // Disabled colliders and inactive objects are not there.
  box.setEnabled(false);
  EXPECT_FALSE(Physics::Raycast(Ray{{10, -10, 0}, {0, 1, 0}}, Physics::kInfinity, kAll, hit));
}

TEST_F(QueriesTest, OverlapSphereFindsTouchingCollidersOnTheMask) {
  Box("ground", {0, 0, 0.5f}, {10, 10, 1}, "Wall");
  Sphere("near", {0, 0, -1.2f}, 0.5f, "Insect");
  Sphere("far", {5, 5, -3}, 0.5f, "Insect");
  GameObject& tilted = Box("tilted", {3, 0, -1}, {1, 4, 1}, "Insect").gameObject();
  tilted.transform().setRotation(math::Euler({0, 0, 90}));  // reaches from x = 1 to 5

  auto names = [](const std::vector<Collider*>& found) {
    std::vector<std::string> out;
    for (Collider* c : found) out.push_back(c->gameObject().name());
    return out;
  };
  EXPECT_THAT(names(Physics::OverlapSphere({0, 0, -0.5f}, 0.6f, kAll)),
              UnorderedElementsAre("ground", "near"));
  EXPECT_THAT(names(Physics::OverlapSphere({0, 0, -0.5f}, 0.6f, Mask({"Wall"}))), ElementsAre("ground"));
  EXPECT_THAT(names(Physics::OverlapSphere({1.6f, 0, -1}, 0.5f, Mask({"Insect"}))), ElementsAre("tilted"));
  EXPECT_THAT(names(Physics::OverlapSphere({0, 3, -1}, 0.5f, Mask({"Insect"}))), IsEmpty());

  std::array<Collider*, 1> one{};
  EXPECT_EQ(Physics::OverlapSphereNonAlloc({0, 0, -0.5f}, 0.6f, one, kAll), 1);
  EXPECT_NE(one[0], nullptr);
  EXPECT_EQ(Physics::OverlapSphereNonAlloc({0, 0, -0.5f}, 0.6f, std::span<Collider*>(), kAll), 0);
}

TEST_F(QueriesTest, TriggerHearsEnterStayEachStepAndExitWhenTheOccupantLeaves) {
  auto& border = Box("border", {0, 0, 0}, {2, 2, 2}, "Zone");
  border.isTrigger = true;
  auto& watcher = border.gameObject().AddComponent<Watcher>();
  GameObject& bug = Sphere("bug", {5, 0, 0}, 0.5f, "Insect").gameObject();
  Box("ghost", {0, 0, 0}, {1, 1, 1}, "Ghost");  // ghosts do not touch zones

  queries->FixedStep();
  EXPECT_THAT(watcher.calls, IsEmpty());
  bug.transform().setPosition({1.4f, 0, 0});  // touching the face
  queries->FixedStep();
  queries->FixedStep();
  bug.transform().setPosition({3, 0, 0});
  queries->FixedStep();
  queries->FixedStep();
  EXPECT_THAT(watcher.calls, ElementsAre("enter bug", "stay bug", "stay bug", "exit bug"));
}

TEST_F(QueriesTest, OccupantDisabledOrDestroyedLeavesAtOnce) {
  enum class Gone { ColliderDisabled, ObjectDeactivated, Destroyed, DestroyedByTheTrigger };
  for (Gone how :
       {Gone::ColliderDisabled, Gone::ObjectDeactivated, Gone::Destroyed, Gone::DestroyedByTheTrigger}) {
    SCOPED_TRACE(static_cast<int>(how));
    auto& border = Box("border", {0, 0, 0}, {2, 2, 2}, "Zone");
    border.isTrigger = true;
    auto& watcher = border.gameObject().AddComponent<Watcher>();
    auto& bug = Sphere("bug", {0, 0, 0}, 0.5f, "Insect");
    Handle<GameObject> bugObject(bug.gameObject());
    queries->FixedStep();
    ASSERT_THAT(watcher.calls, ElementsAre("enter bug", "stay bug"));
    watcher.calls.clear();

    switch (how) {
      case Gone::ColliderDisabled:
        bug.setEnabled(false);
        break;
      case Gone::ObjectDeactivated:
        bug.gameObject().SetActive(false);
        break;
      case Gone::Destroyed:
        Destroy(bug.gameObject());
        break;
      case Gone::DestroyedByTheTrigger:
        watcher.onStay = [](Collider& other) { Destroy(other.gameObject()); };
        queries->FixedStep();
        EXPECT_EQ(watcher.calls.front(), "stay bug");
        watcher.calls.erase(watcher.calls.begin());
        break;
    }
    EXPECT_THAT(watcher.calls, ElementsAre("exit bug"));
    queries->FixedStep();
    Frames(2);  // the destroyed one is freed; nothing refers to it any more
    EXPECT_THAT(watcher.calls, ElementsAre("exit bug"));
    Destroy(border.gameObject());
    Destroy(bugObject.get());
    Frames(1);
  }
}

TEST_F(QueriesTest, TriggerThatGoesHearsNothingMore) {
  auto& border = Box("border", {0, 0, 0}, {2, 2, 2}, "Zone");
  border.isTrigger = true;
  auto& watcher = border.gameObject().AddComponent<Watcher>();
  auto& bug = Sphere("bug", {0, 0, 0}, 0.5f, "Insect");
  queries->FixedStep();
  border.setEnabled(false);
  bug.setEnabled(false);
  queries->FixedStep();
  EXPECT_THAT(watcher.calls, ElementsAre("enter bug", "stay bug"));

  // Enabled again, the occupant is new to it.
  border.setEnabled(true);
  bug.setEnabled(true);
  queries->FixedStep();
  EXPECT_THAT(watcher.calls, ElementsAre("enter bug", "stay bug", "enter bug", "stay bug"));

  Destroy(border.gameObject());
  queries->FixedStep();
  bug.setEnabled(false);
  EXPECT_EQ(watcher.calls.size(), 4u);  // still readable until the frame ends
  Frames(2);
}

TEST_F(QueriesTest, StepsRunInTheFrameAfterThe2DWorld) {
  // Built as the program builds them: 2D world first, then the queries.
  queries.reset();
  Physics2D world2d(runtime());
  Physics world3d(runtime());
  auto& border = Box("border", {0, 0, 0}, {2, 2, 2}, "Zone");
  border.isTrigger = true;
  auto& watcher = border.gameObject().AddComponent<Watcher>();
  // A 2D body carries the bug into the border; the trigger sees where the step put it.
  GameObject& bug = Object("bug", {-3, 0, 0}, "Insect");
  bug.AddComponent<SphereCollider>().radius = 0.1f;
  bug.AddComponent<Rigidbody2D>().setVelocity({100, 0});
  Frames(3);  // one fixed step moves it 2 units: inside
  EXPECT_THAT(watcher.calls, ::testing::Contains("enter bug"));
}

TEST_F(QueriesTest, QueriesNeedTheLayer) {
  queries.reset();
  RaycastHit hit;
  EXPECT_THROW(Physics::Raycast(Ray{}, 1, kAll, hit), InvalidOperationException);
  Sphere("late", {0, 0, 0}, 1);
  EXPECT_THAT(logs, ::testing::Contains(::testing::HasSubstr("no 3D query layer is running")));
}

}  // namespace

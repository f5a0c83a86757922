/*
 * Checks how the container turns a JSON template into live scene objects at a given pose. The
 * fixture registers the component types that the template names and binds a service for injection.
 * A probe component records, at the moment it is enabled, whether the service had arrived and
 * where it stood, which lets the tests check the order of injection, placement and activation.
 * Further tests cover parents, component lookup and cleanup after a failed lookup.
 */
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/inject/Container.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

struct Service {
  int value = 7;
};

// Records what its OnEnable can see: the injected service and the pose.
class PoseProbe : public Component {
 public:
  Service* service = nullptr;
  bool serviceAtEnable = false;
  // Starts at a position that no test asks for, so a probe that was never enabled cannot pass as
  // placed.
  Vector3 positionAtEnable{-1.f};
  int enables = 0;
  // Counts over all instances, because a test cannot reach a copy that has already been removed.
  // It outlives a single test, so its reader resets it first.
  static inline int allEnables = 0;
  void Construct(Service& s) { service = &s; }
  void OnEnable() override {
    ++enables;
    ++allEnables;
    serviceAtEnable = service != nullptr;
    positionAtEnable = transform().position();
  }
};

class Marker : public Component {};

bool Near(Vector3 a, Vector3 b) { return glm::length(a - b) < 1e-4f; }
// A quaternion and its negation describe the same rotation, so a dot product near -1 counts as
// equal just like one near 1.
bool Near(Quaternion a, Quaternion b) { return std::fabs(std::fabs(glm::dot(a, b)) - 1.f) < 1e-5f; }

class InstantiateTemplateTest : public testsupport::EngineFixture {
 protected:
  InstantiateTemplateTest() {
    // The registered names must match the "type" strings in the templates below.
    runtime().types().RegisterComponent<PoseProbe>("PoseProbe");
    runtime().types().RegisterComponent<Marker>("Marker");
    scene().container().BindSingle<Service>();
  }
  // A template whose own pose must not leak into pose-taking copies.
  Template bug{nlohmann::json::parse(R"({"name": "Bug", "position": [5, 6, 7], "rotation": [0, 90, 0],
    "scale": [2, 2, 2], "components": [{"type": "PoseProbe"}],
    "children": [{"name": "Leg", "active": false, "components": [{"type": "Marker"}]}]})")};
  inject::Container& container() { return scene().container(); }
};

}  // namespace

TEST_F(InstantiateTemplateTest, CopyAtAPoseIsInjectedAndPlacedBeforeItIsEnabled) {
  Vector3 at(1, 2, 3);
  Quaternion turn = math::Euler({0, 0, 45});
  GameObject& copy = container().InstantiateTemplate(bug, at, turn);
  auto* probe = copy.GetComponent<PoseProbe>();
  EXPECT_EQ(copy.transform().parent(), nullptr);
  EXPECT_TRUE(Near(copy.transform().position(), at));
  EXPECT_TRUE(Near(copy.transform().rotation(), turn));
  // The scale of 2 still comes from the template; the pose arguments replace just its position and
  // rotation.
  EXPECT_TRUE(Near(copy.transform().localScale(), Vector3(2.f)));
  EXPECT_EQ(probe->enables, 1);
  EXPECT_TRUE(probe->serviceAtEnable);
  EXPECT_TRUE(Near(probe->positionAtEnable, at));
}

TEST_F(InstantiateTemplateTest, UnderAParentThePoseIsInWorldSpace) {
  GameObject& holder = scene().CreateObject("holder");
  // The holder is both moved and turned, so a pose wrongly read as local to it would end up
  // somewhere else in the world.
  holder.transform().setPosition({10, 0, 0});
  holder.transform().setRotation(math::Euler({0, 0, 90}));
  GameObject& copy =
      container().InstantiateTemplate(bug, Vector3(1, 2, 3), math::Identity(), &holder.transform());
  EXPECT_EQ(copy.transform().parent(), &holder.transform());
  EXPECT_TRUE(Near(copy.transform().position(), Vector3(1, 2, 3)));
  EXPECT_TRUE(Near(copy.transform().rotation(), math::Identity()));
  EXPECT_TRUE(Near(copy.GetComponent<PoseProbe>()->positionAtEnable, Vector3(1, 2, 3)));
}

TEST_F(InstantiateTemplateTest, ComponentVariantFindsTheComponentOnAnInactiveChild) {
  // Marker sits on the child "Leg", which the template makes inactive, so the search has to look
  // below the root and include inactive objects.
  Marker& marker = container().InstantiateTemplateForComponent<Marker>(bug, Vector3(0.f), math::Identity());
  EXPECT_EQ(marker.gameObject().name(), "Leg");
  PoseProbe& probe =
      container().InstantiateTemplateForComponent<PoseProbe>(bug, Vector3(0.f), math::Identity());
  EXPECT_EQ(probe.gameObject().name(), "Bug");
}

TEST_F(InstantiateTemplateTest, ComponentVariantWithoutTheComponentLeavesNothingBehind) {
  Template plain{nlohmann::json::parse(R"({"name": "Plain", "components": [{"type": "PoseProbe"}]})")};
  // The root count shows afterwards whether the rejected copy was taken out of the scene again.
  size_t before = scene().GetRootGameObjects().size();
  PoseProbe::allEnables = 0;
  try {
    container().InstantiateTemplateForComponent<Marker>(plain, Vector3(0.f), math::Identity());
    FAIL() << "expected a throw";
  } catch (const InvalidOperationException& e) {
    EXPECT_NE(std::string(e.what()).find("Marker"), std::string::npos) << e.what();
  }
  EXPECT_EQ(scene().GetRootGameObjects().size(), before);
  EXPECT_EQ(PoseProbe::allEnables, 0);  // removed before it ever became active
}

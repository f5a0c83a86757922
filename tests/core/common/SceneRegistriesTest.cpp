/*
 * Covers helpers that work on a scene or project: a registry of objects by slot, a shared id
 * counter, object holders, a pool that detaches objects and later destroys them, layer lookups by
 * name and a template database. Most tests share a fixture whose project file has to exist before
 * the runtime starts, because the layer numbers come from it. The test that needs changing layers
 * builds its own runtimes. Several tests destroy objects on purpose and check what the helpers
 * then report.
 */
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/common/DetachObjectPool.h"
#include "core/common/GoAccess.h"
#include "core/common/GoAccessRegister.h"
#include "core/common/GoSurrogate.h"
#include "core/common/LayerList.h"
#include "core/common/LayerMaskList.h"
#include "core/common/NameToLayer.h"
#include "core/common/ObjectSurrogate.h"
#include "core/common/TemplatePlacement.h"
#include "core/common/TemplatePlacementDB.h"
#include "core/common/UniqueId.h"
#include "engine/loop/Project.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

using namespace Quenvar::SDK;
using engine::GameObject;
using engine::Vector3;

namespace {

// Rotation and scaling leave small rounding errors, so positions are compared within 0.0001 and
// not for equality.
bool Near(Vector3 a, Vector3 b) { return glm::length(a - b) < 1e-4f; }

// Writes the project file before the runtime reads it.
struct ProjectDir {
  ProjectDir() {
    dir.Write("project.json", R"({"scenes": [], "layers": {"Default": 0, "Touchable": 8, "RaycastGround": 9,
      "Obstacle": 10, "glass": 4}})");
  }
  testsupport::TempDir dir;
};

// The order of the bases matters: they are built left to right, so the project file is written
// before EngineFixture receives the directory. Destruction runs the other way, so the directory
// outlives the runtime.
class SceneRegistriesTest : private ProjectDir, public testsupport::EngineFixture {
 protected:
  SceneRegistriesTest() : EngineFixture(dir.str()) { scene(); }
};

}  // namespace

TEST_F(SceneRegistriesTest, GoAccessObservableFollowsRegistrationsOfAnySlot) {
  GoAccess registry;
  std::vector<GameObject*> seen;
  auto sub = registry.Observable(GoAccessId::UIAnchorPointEndLine).Subscribe([&](GameObject* g) {
    seen.push_back(g);
  });
  // A slot with nothing in it delivers nothing on subscription, not even null.
  EXPECT_TRUE(seen.empty());
  GameObject& anchor = scene().CreateObject("anchor");
  registry.Register(GoAccessId::UIAnchorPointEndLine, &anchor);
  EXPECT_EQ(seen, std::vector<GameObject*>{&anchor});
  registry.Register(GoAccessId::None, nullptr);  // the whole registry is republished
  EXPECT_EQ(seen, (std::vector<GameObject*>{&anchor, &anchor}));
  // Neither the removal nor the republication after it reaches the subscriber, because the slot is
  // empty by then. The count stays at 2.
  registry.Remove(GoAccessId::UIAnchorPointEndLine);
  registry.Register(GoAccessId::None, nullptr);
  EXPECT_EQ(seen.size(), 2u);
  EXPECT_EQ(registry.Get(GoAccessId::UIAnchorPointEndLine), nullptr);

  // A late subscriber gets the registered object at once; a destroyed one reads as empty.
  registry.Register(GoAccessId::UIAnchorPointEndLine, &anchor);
  std::vector<GameObject*> late;
  auto lateSub = registry.Observable(GoAccessId::UIAnchorPointEndLine).Subscribe([&](GameObject* g) {
    late.push_back(g);
  });
  EXPECT_EQ(late, std::vector<GameObject*>{&anchor});
  engine::Destroy(anchor);
  EXPECT_EQ(registry.Get(GoAccessId::UIAnchorPointEndLine), nullptr);
  registry.Register(GoAccessId::None, nullptr);
  EXPECT_EQ(late.size(), 1u);
  // A number without a slot behind it throws, while an existing slot that is empty reads as null.
  EXPECT_THROW(registry.Get(static_cast<GoAccessId>(2)), engine::IndexOutOfRangeException);
  sub.Dispose();
  lateSub.Dispose();
}

TEST_F(SceneRegistriesTest, GoAccessRegisterHoldsItsSlotUntilItsObjectIsDestroyed) {
  scene().container().BindSingle<GoAccess>();
  GoAccess& registry = scene().container().Resolve<GoAccess>();
  GameObject& anchor = scene().CreateObject("anchor");
  anchor.SetActive(false);  // destroyed before it ever woke: the slot is still freed
  auto& reg = anchor.AddComponent<GoAccessRegister>();
  reg.id = GoAccessId::UIAnchorPointEndLine;
  // The object is registered during injection, even while inactive, so the id has to be set before
  // this call.
  scene().container().Inject(reg);
  EXPECT_EQ(registry.Get(GoAccessId::UIAnchorPointEndLine), &anchor);
  engine::Destroy(anchor);
  EXPECT_EQ(registry.Get(GoAccessId::UIAnchorPointEndLine), nullptr);
}

TEST_F(SceneRegistriesTest, UniqueIdCounterIsSharedByEveryInstance) {
  UniqueId a, b;
  int first = a.Value();
  // The counter may have moved before this test, so only the distances from the first value are
  // checked. A braced list is evaluated left to right, which fixes the order of the calls.
  std::vector<int> got{b.Value(), a.Value(), b.Value()};
  EXPECT_EQ(got, (std::vector<int>{first + 1, first + 2, first + 3}));
}

TEST_F(SceneRegistriesTest, SurrogatesHoldTheirObject) {
  Quenvar::Game::GoSurrogate surrogate;
  ASSERT_NE(surrogate.Go(), nullptr);
  EXPECT_EQ(surrogate.Go()->name(), "===GoSurrogate===");
  EXPECT_EQ(scene().Find("===GoSurrogate==="), surrogate.Go());
  EXPECT_TRUE(surrogate.Go()->transform().childCount() == 0 && surrogate.Go()->components().size() == 1);

  GameObject& held = scene().CreateObject("held");
  Quenvar::Sdk::ObjectSurrogate holder(&held);
  EXPECT_EQ(holder.Value(), &held);
  EXPECT_THROW(Quenvar::Sdk::ObjectSurrogate(nullptr), engine::ArgumentException);
}

TEST_F(SceneRegistriesTest, DetachKeepsTheWorldPoseAndResetDestroysInOrder) {
  DetachObjectPool pool;
  pool.Reset();  // empty: nothing happens
  // The parent is moved, turned by 90 degrees and doubled in size, so position, rotation and scale
  // would each change if detaching kept the local values.
  GameObject& parent = scene().CreateObject("parent");
  parent.transform().setPosition({10, 0, 0});
  parent.transform().setRotation(engine::math::Euler({0, 0, 90}));
  parent.transform().setLocalScale(Vector3(2.f));
  GameObject& a = scene().CreateObject("a", &parent.transform());
  GameObject& b = scene().CreateObject("b", &parent.transform());
  a.transform().setLocalPosition({1, 0, 0});
  Vector3 worldA = a.transform().position();
  engine::Quaternion rotA = a.transform().rotation();
  std::vector<std::string> order;
  a.OnDestroyed([&] { order.push_back("a"); });
  b.OnDestroyed([&] { order.push_back("b"); });

  pool.Detach(a);
  pool.Detach(b);
  EXPECT_EQ(a.transform().parent(), nullptr);
  EXPECT_TRUE(Near(a.transform().position(), worldA));
  // A quaternion and its negative describe the same rotation, so the absolute dot product is
  // compared with 1.
  EXPECT_GT(std::fabs(glm::dot(a.transform().rotation(), rotA)), 1.f - 1e-5f);
  // The child was given no scale of its own, so the 2 came from the parent and has to be carried
  // over when the link is cut.
  EXPECT_TRUE(Near(a.transform().lossyScale(), Vector3(2.f)));
  EXPECT_EQ(parent.transform().childCount(), 0);

  pool.Reset();
  EXPECT_EQ(order, (std::vector<std::string>{"a", "b"}));
  EXPECT_TRUE(parent.IsAlive());
  GameObject& c = scene().CreateObject("c", &parent.transform());
  pool.Detach(c);
  pool.Reset();  // a new list: only c
  EXPECT_FALSE(c.IsAlive());
  // c has no callback, and a and b are not destroyed a second time, so the record does not grow.
  EXPECT_EQ(order.size(), 2u);
}

TEST_F(SceneRegistriesTest, LayerMasksAndIndexesComeFromTheProjectLayerNames) {
  EXPECT_EQ(Quenvar::IDS::LayerMaskList::Default(), 1u << 0);
  // A mask has the bit at the layer's index set: Touchable is layer 8, so its mask is 256.
  EXPECT_EQ(Quenvar::IDS::LayerMaskList::Touchable(), 1u << 8);
  EXPECT_EQ(Quenvar::IDS::LayerMaskList::RaycastGround(), 1u << 9);
  EXPECT_EQ(Quenvar::IDS::LayerMaskList::Obstacle(), 1u << 10);
  // A project without the layer gives mask 0, so filtered queries hit nothing.
  engine::Project bare = engine::Project::Default();
  EXPECT_EQ(Quenvar::IDS::LayerMaskList::MaskOf(bare, "Touchable"), 0u);
  EXPECT_EQ(Quenvar::IDS::LayerMaskList::MaskOf(bare, "Default"), 1u);

  EXPECT_EQ(Quenvar::IDS::LayerList::Glass(), 4);
  // The project file has no layer for this one. A missing index reads as -1, whereas a missing
  // mask reads as 0.
  EXPECT_EQ(Quenvar::IDS::LayerList::GlassHole(), -1);
  EXPECT_EQ(Quenvar::IDS::LayerList::Obstacle(), 10);
}

TEST(NameToLayerTest, AMissingLayerIsLookedUpAgainOnEveryRead) {
  testsupport::TempDir dir;
  // Rewrites the project file and starts a new runtime from it. The blocks below end one runtime
  // before the next is created.
  auto runWith = [&](const char* layers) {
    dir.Write("project.json", std::string(R"({"scenes": [], "layers": )") + layers + "}");
    engine::Runtime::Options o;
    o.assetsRoot = dir.str();
    return std::make_unique<engine::Runtime>(std::move(o));
  };
  // Lives outside the blocks so that the index it has kept carries over from one runtime to the
  // next.
  Quenvar::IDS::NameToLayer glass("glass");
  {
    auto rt = runWith(R"({"Default": 0})");
    EXPECT_EQ(glass.Value(), -1);
  }
  {
    auto rt = runWith(R"({"Default": 0, "glass": 3})");
    EXPECT_EQ(glass.Value(), 3);  // unresolved until now
  }
  auto rt = runWith(R"({"Default": 0, "glass": 5})");
  EXPECT_EQ(glass.Value(), 3);  // resolved: kept
  // GetIndex looks the name up again even after it was resolved and stores the result, which is
  // why Value then changes from 3 to 5.
  EXPECT_EQ(glass.GetIndex(), 5);
  EXPECT_EQ(glass.Value(), 5);
}

TEST_F(SceneRegistriesTest, TemplatePlacementDBFindsTemplatesByTheirMarkerId) {
  // The templates name their marker component by this string, so the type has to be known before
  // they are read.
  runtime().types().RegisterComponent<TemplatePlacement>("TemplatePlacement");
  auto make = [](const char* root) {
    return engine::AssetRef<engine::Template>(
        std::make_shared<engine::Template>(nlohmann::json::parse(root)));
  };
  TemplatePlacementDB db;
  EXPECT_TRUE(db.Ids().empty());
  db.entries = {make(R"({"name": "A", "components": [{"type": "TemplatePlacement", "id": "tree"}]})"),
                engine::AssetRef<engine::Template>(),
                make(R"({"name": "B", "components": [{"type": "TemplatePlacement", "id": "rock"}]})"),
                make(R"({"name": "C", "components": [{"type": "TemplatePlacement", "id": "rock"}]})")};
  // The second entry is an empty reference: it is skipped here but still counted by Templates,
  // which gives three ids against four entries. Duplicate ids are kept.
  EXPECT_EQ(db.Ids(), (std::vector<std::string>{"tree", "rock", "rock"}));
  // Two templates carry this id, and the first in list order wins.
  EXPECT_EQ(&db.GetTemplate("rock"), db.entries[2].get());
  EXPECT_EQ(db.Templates().size(), 4u);
  try {
    db.GetTemplate("Rock");  // ordinal comparison
    FAIL() << "expected a throw";
  } catch (const engine::InvalidOperationException& e) {
    EXPECT_STREQ(e.what(), "Sequence contains no matching element");
  }
  // An empty entry is skipped, but a template that is present without the marker is an error.
  db.entries.push_back(make(R"({"name": "D"})"));
  EXPECT_THROW(db.Ids(), engine::NullReferenceException);
}

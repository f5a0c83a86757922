#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CoreTypes.h"
#include "core/common/FrameBuilderProfile.h"
#include "core/common/GoAccess.h"
#include "core/common/GoAccessRegister.h"
#include "core/common/TemplatePlacement.h"
#include "core/common/TemplatePlacementDB.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/loop/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "support/TempDir.h"

namespace {

using namespace Quenvar::SDK;

const char* kScene = R"({"objects": [
  {"name": "EndLine", "components": [{"type": "GoAccessRegister", "id": 1}]},
  {"name": "Placed", "components": [{"type": "TemplatePlacement", "id": "rock", "db": "placement/db.json",
    "syncPosition": true, "syncHierarchy": true}]}
]})";

std::string PlacedTemplate(const char* name, const char* id) {
  return std::string(R"({"type": "Template", "root": {"name": ")") + name +
         R"(", "components": [{"type": "TemplatePlacement", "id": ")" + id +
         R"(", "db": "placement/db.json"}]}})";
}

TEST(CoreTypesTest, DataFilesNameTheRegistryAndPlacementTypes) {
  testsupport::TempDir dir;
  dir.Write("project.json", R"({"scenes": ["scenes/placed.json"], "layers": {"Default": 0}})");
  dir.Write("scenes/placed.json", kScene);
  dir.Write("templates/tree.json", PlacedTemplate("Tree", "tree"));
  dir.Write("templates/rock.json", PlacedTemplate("Rock", "rock"));
  dir.Write("placement/db.json",
            R"({"type": "TemplatePlacementDB", "entries": ["templates/tree.json", "templates/rock.json"]})");
  dir.Write("frames/profile.json", R"({"type": "FrameBuilderProfile", "side": "templates/tree.json",
    "cornerLeft": "templates/rock.json", "cornerRight": "templates/tree.json"})");

  engine::Runtime::Options o;
  o.assetsRoot = dir.str();
  engine::Runtime rt(std::move(o));
  RegisterCoreTypes(rt.types());
  GoAccess* registry = nullptr;
  rt.AddSceneStartHook([&](engine::Scene& s) {
    s.container().BindSingle<GoAccess>();
    registry = &s.container().Resolve<GoAccess>();
  });
  engine::Scene& scene = rt.LoadSceneNow(0);

  ASSERT_NE(registry, nullptr);
  EXPECT_EQ(registry->Get(GoAccessId::UIAnchorPointEndLine), scene.Find("EndLine"));

  auto* placed = scene.Find("Placed")->GetComponent<TemplatePlacement>();
  ASSERT_NE(placed, nullptr);
  EXPECT_EQ(placed->GetId(), "rock");
  EXPECT_TRUE(placed->IsSyncPosition() && placed->IsSyncHierarchy());
  EXPECT_FALSE(placed->IsSyncRotation() || placed->IsSyncLocalScale());

  // The database's look-ups read the marker of each template it lists.
  TemplatePlacementDB* db = placed->GetDB();
  ASSERT_NE(db, nullptr);
  EXPECT_EQ(db->Ids(), (std::vector<std::string>{"tree", "rock"}));
  const engine::Template& rock = db->GetTemplate("rock");
  EXPECT_EQ(&rock, db->Templates()[1].get());
  engine::GameObject& copy = scene.container().InstantiateTemplate(rock);
  ASSERT_NE(copy.GetComponent<TemplatePlacement>(), nullptr);
  EXPECT_EQ(copy.GetComponent<TemplatePlacement>()->GetDB(), db);

  auto frame = rt.assets().Load<::Quenvar::Game::FrameBuilderProfile>("frames/profile.json");
  EXPECT_EQ(frame->Side().get(), db->Templates()[0].get());
  EXPECT_EQ(frame->CornerLeft().get(), &rock);
  EXPECT_EQ(frame->CornerRight().get(), db->Templates()[0].get());
}

}  // namespace

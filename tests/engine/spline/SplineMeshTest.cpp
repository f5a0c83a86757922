/*
 * Checks the ribbon and the line that follow a spline on the same object. An output finds the
 * SplineComputer when it is enabled, builds from its samples, and builds again when the spline
 * rebuilds, unless it is frozen or disabled. The spline is therefore added before its outputs.
 * Each sample gives the ribbon two vertices, so the vertex count shows which state of the spline
 * it last followed.
 */
#include <string>
#include <vector>

#include "engine/Exceptions.h"
#include "engine/spline/SplineComputer.h"
#include "engine/spline/SplineMesh.h"
#include "engine/spline/SplineRenderer.h"
#include "engine/spline/SplineTypes.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

using namespace engine;

namespace {

constexpr float kTol = 1e-4f;

class SplineMeshTest : public testsupport::EngineFixture {
 protected:
  // Rate 5 on one segment of length 10 gives 6 samples, 2 units apart, with the size running
  // evenly from 1 to endSize. Call it before adding an output to the same object.
  SplineComputer& Line(GameObject& go, float endSize = 1) {
    auto& sc = go.AddComponent<SplineComputer>();
    sc.type = SplineType::Linear;
    sc.sampleRate = 5;
    sc.SetPoint(0, SplinePoint({0, 0, 0}));
    sc.SetPoint(1, SplinePoint({10, 0, 0}, {0, 0, -1}, endSize));
    sc.Rebuild();
    return sc;
  }
};

}  // namespace

TEST_F(SplineMeshTest, RibbonHasTwoVerticesPerSampleAcrossTheWidth) {
  struct Case {
    float width, endSize;
    Vector3 objectAt;
  };
  const Case cases[] = {{1, 1, {0, 0, 0}}, {0.5f, 3, {0, 0, 0}}, {2, 1, {5, 5, 0}}};
  for (const Case& c : cases) {
    GameObject& go = scene().CreateObject("wall");
    go.transform().setPosition(c.objectAt);
    SplineComputer& sc = Line(go, c.endSize);
    auto& mesh = go.AddComponent<SplineMesh>();
    mesh.width = c.width;
    sc.Rebuild();
    const MeshData& m = mesh.mesh();
    ASSERT_EQ(m.vertices.size(), 12u);
    ASSERT_EQ(m.triangles.size(), 30u);
    for (std::size_t i = 0; i < 6; ++i) {
      // Vertices are local to the object, while the spline's points were given in world space.
      // Adding the position is enough to convert them, as the object is neither turned nor scaled;
      // at (5, 5, 0) the ribbon still runs from x = 0 to 10.
      Vector3 left = m.vertices[2 * i] + c.objectAt, right = m.vertices[2 * i + 1] + c.objectAt;
      float size = 1 + (c.endSize - 1) * static_cast<float>(i) / 5.f;
      std::string at = "sample " + std::to_string(i) + " width " + std::to_string(c.width);
      EXPECT_NEAR(left.x, 2.f * static_cast<float>(i), kTol) << at;
      EXPECT_NEAR(left.y, c.width * size / 2, kTol) << at;  // travelling +x, left is +y
      EXPECT_NEAR(right.y, -c.width * size / 2, kTol) << at;
      EXPECT_NEAR(left.z, 0, kTol) << at;
      EXPECT_NEAR(right.z, 0, kTol) << at;
    }
    for (std::size_t t = 0; t < m.triangles.size(); t += 3) {
      Vector3 a = m.vertices[m.triangles[t]], b = m.vertices[m.triangles[t + 1]],
              d = m.vertices[m.triangles[t + 2]];
      // Each triangle must face -z, the up side of this spline. The comparison is strict, so a
      // triangle without area fails too.
      EXPECT_GT(glm::dot(glm::cross(b - a, d - a), Vector3(0, 0, -1)), 0.f) << "triangle " << t / 3;
    }
  }
}

TEST_F(SplineMeshTest, RibbonFollowsRebuildsUntilFrozen) {
  GameObject& go = scene().CreateObject("wall");
  SplineComputer& sc = Line(go);
  auto& mesh = go.AddComponent<SplineMesh>();
  int built = 0;
  // The ribbon already had its first build when it was added, so the counter sees only the builds
  // that follow.
  mesh.SetOnMeshBuilt([&](const MeshData&) { ++built; });

  sc.SetPoint(2, SplinePoint({10, 10, 0}));
  EXPECT_EQ(mesh.mesh().vertices.size(), 12u) << "an edit alone does not rebuild";
  sc.Rebuild();
  EXPECT_EQ(mesh.mesh().vertices.size(), 22u);
  EXPECT_EQ(built, 1);

  mesh.frozen = true;
  // A copy, because a reference would change along with the mesh and compare equal to itself.
  const std::vector<Vector3> before = mesh.mesh().vertices;
  sc.SetPoint(1, SplinePoint({20, 0, 0}));
  sc.SetPoint(3, SplinePoint({0, 10, 0}));
  sc.Rebuild();
  EXPECT_EQ(mesh.mesh().vertices, before);
  EXPECT_EQ(built, 1);

  mesh.frozen = false;
  // The spline kept the edits made while the ribbon was frozen: four points make 3 * 5 + 1 = 16
  // samples, so 32 vertices, reached in a single build.
  sc.Rebuild();
  EXPECT_EQ(mesh.mesh().vertices.size(), 32u);
  EXPECT_EQ(built, 2);
}

TEST_F(SplineMeshTest, TooFewSamplesGiveAnEmptyRibbon) {
  GameObject& go = scene().CreateObject("wall");
  auto& sc = go.AddComponent<SplineComputer>();
  auto& mesh = go.AddComponent<SplineMesh>();
  sc.SetPoint(0, SplinePoint({1, 1, 0}));
  sc.Rebuild();
  EXPECT_TRUE(mesh.mesh().vertices.empty());
  EXPECT_TRUE(mesh.mesh().triangles.empty());
}

TEST_F(SplineMeshTest, OutputsKeepTheirLastShapeWhenDisabledOrOrphaned) {
  GameObject& go = scene().CreateObject("wall");
  SplineComputer& sc = Line(go);
  auto& line = go.AddComponent<SplineRenderer>();
  auto& mesh = go.AddComponent<SplineMesh>();
  line.width = 0.5f;
  sc.Rebuild();
  ASSERT_EQ(line.positions().size(), 6u);
  EXPECT_NEAR(line.positions()[5].x, 10, kTol);
  EXPECT_NEAR(line.widths()[0], 0.5f, kTol);

  line.setEnabled(false);
  sc.SetPoint(2, SplinePoint({10, 10, 0}));
  sc.Rebuild();
  EXPECT_EQ(line.positions().size(), 6u) << "a disabled line stops following";
  EXPECT_EQ(mesh.mesh().vertices.size(), 22u);

  // The spline goes first, then the mesh output; neither may fail.
  Destroy(sc);
  EXPECT_EQ(mesh.mesh().vertices.size(), 22u);
  // The mesh has to let go of a spline that no longer exists, and the next frame must not reach
  // either of them.
  EXPECT_NO_THROW(Destroy(mesh));
  EXPECT_NO_THROW(Frames(1));
}

TEST_F(SplineMeshTest, UserWithoutASplineFailsOnEnable) {
  GameObject& go = scene().CreateObject("lonely");
  go.AddComponent<SplineMesh>();  // the loop logs what OnEnable throws
  ASSERT_FALSE(logs.empty());
  EXPECT_NE(logs.back().find("'lonely' has no SplineComputer to follow"), std::string::npos) << logs.back();
}

// Types are registered before the load so that the component names in the file can be resolved. No
// Rebuild is called here: loading must leave the spline sampled and the ribbon built. The closed
// triangle has 3 * 2 + 1 = 7 samples and sides of 4, 4 and about 5.66.
TEST(SplineSceneTest, SplineAndRibbonLoadFromASceneFile) {
  testsupport::TempDir dir;
  dir.Write("project.json", R"({"scenes": ["scenes/line.json"], "layers": {"Default": 0}})");
  dir.Write("scenes/line.json", R"({"objects": [{"name": "Line", "components": [
    {"type": "SplineComputer", "splineType": 1, "closed": true, "sampleRate": 2,
     "points": [{"position": [0, 0, 0]}, {"position": [4, 0, 0], "size": 2}, {"position": [4, 4, 0]}]},
    {"type": "SplineMesh", "width": 0.5}]}]})");
  Runtime::Options o;
  o.assetsRoot = dir.str();
  Runtime rt(std::move(o));
  RegisterSplineTypes(rt.types());
  Scene& s = rt.LoadSceneNow(0);
  GameObject* go = s.Find("Line");
  ASSERT_NE(go, nullptr);
  auto* sc = go->GetComponent<SplineComputer>();
  auto* mesh = go->GetComponent<SplineMesh>();
  ASSERT_TRUE(sc && mesh);
  EXPECT_EQ(sc->type, SplineType::Linear);
  EXPECT_EQ(sc->sampleCount(), 7);
  EXPECT_NEAR(sc->CalculateLength(), 8 + std::sqrt(32.f), kTol);
  EXPECT_EQ(sc->GetPoint(1).size, 2.f);
  EXPECT_EQ(mesh->mesh().vertices.size(), 14u);
}

#include "engine/render/Material.h"

#include "RenderFixture.h"
#include "engine/assets/AssetLoadException.h"
#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

using namespace engine;

namespace {

class MaterialTest : public rendertest::RenderFixture {};

TEST_F(MaterialTest, RendererCopiesTheSharedMaterialOnFirstAccess) {
  auto shared = std::make_shared<Material>();
  shared->SetColor("_BaseColor", {1, 0, 0, 1});
  auto& a = scene().CreateObject("A").AddComponent<SpriteRenderer>();
  auto& b = scene().CreateObject("B").AddComponent<SpriteRenderer>();
  a.setSharedMaterial(shared);
  b.setSharedMaterial(shared);

  Material& own = a.material();
  EXPECT_NE(&own, shared.get());
  EXPECT_EQ(a.sharedMaterial().get(), &own);
  EXPECT_EQ(&a.material(), &own);  // one copy, kept
  own.SetColor("_BaseColor", {0, 1, 0, 0.15f});
  EXPECT_EQ(shared->GetColor("_BaseColor"), Color(1, 0, 0, 1));
  EXPECT_EQ(b.sharedMaterial()->GetColor("_BaseColor"), Color(1, 0, 0, 1));

  // A new shared material is copied again on the next access.
  a.setSharedMaterial(shared);
  EXPECT_EQ(a.sharedMaterial(), shared);
  EXPECT_NE(&a.material(), shared.get());

  // Without any material, the own copy starts empty.
  auto& c = scene().CreateObject("C").AddComponent<SpriteRenderer>();
  EXPECT_FALSE(c.material().HasProperty("_BaseColor"));
}

TEST_F(MaterialTest, PropertiesByName) {
  Material m;
  EXPECT_FALSE(m.HasProperty("_Arc2"));
  m.SetFloat("_Arc2", 0.25f);
  m.SetFloat("_Arc2", 0.5f);
  m.SetColor("_Color", {0, 0, 1, 1});
  EXPECT_TRUE(m.HasProperty("_Arc2"));
  EXPECT_TRUE(m.HasProperty("_Color"));
  EXPECT_EQ(m.GetFloat("_Arc2"), 0.5f);
  EXPECT_EQ(m.Tint(), Color(0, 0, 1, 1));
  m.SetColor("_BaseColor", {1, 1, 0, 1});
  EXPECT_EQ(m.Tint(), Color(1, 1, 0, 1));  // "_BaseColor" wins over "_Color"
  EXPECT_THROW(m.GetColor("_Arc2"), ArgumentException);
  EXPECT_THROW(m.GetFloat("_Color"), ArgumentException);
}

TEST_F(MaterialTest, AnOpaqueSurfaceDrawsItsTintSolid) {
  Material m;
  m.SetColor("_BaseColor", {0.2f, 0.4f, 0.6f, 0.15f});
  EXPECT_EQ(m.Tint().a, 0.15f);
  m.SetFloat("_Surface", 1);  // transparent
  EXPECT_EQ(m.Tint().a, 0.15f);
  m.SetFloat("_Surface", 0);
  EXPECT_EQ(m.Tint(), Color(0.2f, 0.4f, 0.6f, 1));
  EXPECT_EQ(m.GetColor("_BaseColor").a, 0.15f);  // the property keeps what was set
}

TEST_F(MaterialTest, MaterialAndSpriteAssetsLoadFromFiles) {
  assetsDir.Write("materials/wall.json", R"({"type": "Material",
      "colors": [{"name": "_BaseColor", "value": [0.5, 0.25, 1, 1]}],
      "floats": [{"name": "_Arc2", "value": 2.5}]})");
  auto m = runtime().assets().Load<Material>("materials/wall.json");
  EXPECT_EQ(m->GetColor("_BaseColor"), Color(0.5f, 0.25f, 1, 1));
  EXPECT_EQ(m->GetFloat("_Arc2"), 2.5f);

  // An image to load: the frame written as a PNG.
  Frames(1);
  target->SaveScreenshot((assetsDir.path() / "bg.png").string());
  assetsDir.Write("sprites/bg.json", R"({"type": "Sprite", "texture": "bg.png"})");
  auto s = runtime().assets().Load<Sprite>("sprites/bg.json");
  EXPECT_EQ(s->width(), 540);
  EXPECT_EQ(s->height(), 960);
  EXPECT_EQ(s->pixels()[2], 255);  // blue background

  assetsDir.Write("sprites/missing.json", R"({"type": "Sprite", "texture": "nothing.png"})");
  try {
    runtime().assets().Load<Sprite>("sprites/missing.json");
    FAIL() << "no exception";
  } catch (const AssetLoadException& e) {
    EXPECT_NE(std::string(e.what()).find("nothing.png"), std::string::npos) << e.what();
  }
  assetsDir.Write("sprites/bad.json", R"({"type": "Sprite", "texture": "materials/wall.json"})");
  EXPECT_THROW(runtime().assets().Load<Sprite>("sprites/bad.json"), AssetLoadException);
}

TEST_F(MaterialTest, MeshRejectsIndicesOutsideItsVertices) {
  Mesh mesh;
  mesh.SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
  EXPECT_THROW(mesh.SetTriangles({0, 1, 3}), ArgumentException);
  EXPECT_THROW(mesh.SetTriangles({0, 1}), ArgumentException);
  EXPECT_THROW(mesh.SetTriangles({0, -1, 2}), ArgumentException);
  EXPECT_THROW(mesh.SetColors({Color::White()}), ArgumentException);
  mesh.SetTriangles({0, 1, 2});
  EXPECT_THROW(mesh.SetVertices({{0, 0, 0}}), ArgumentException);
  EXPECT_EQ(mesh.vertices().size(), 3u);
}

}  // namespace

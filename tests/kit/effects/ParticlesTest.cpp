/*
 * Checks the particle effects from template to picture: a factory turns a JSON template into a
 * live object with a controller, and a per-id table keeps a fixed ring of such instances. The
 * tests take an instance from its ring, place it, run frames and then read the particle systems
 * directly. Others send colours and materials through the controller to tagged parts of the
 * effect, or load everything from files and read a rendered pixel. They share a fixture that owns
 * a temporary asset folder, the registered component types and one factory. Bursts only show up
 * after frames have run, so counts are read after a call to Frames.
 */
#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTypes.h"
#include "kit/KitTypes.h"
#include "kit/effects/ParticleController.h"
#include "kit/effects/Particles.h"
#include "kit/effects/ParticlesControllerFactory.h"
#include "kit/effects/SubParticle.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

using namespace Quenvar::SDK;
using engine::GameObject;
using engine::ParticleSystem;
using engine::Template;
using engine::Vector3;
using Quenvar::IDS::ParticleId;
using Quenvar::IDS::ParticleSubId;

namespace {

// Holds the folder in a base class because bases are constructed in the order they are listed. The
// folder therefore exists when EngineFixture receives its path, which a plain member of the test
// class could not guarantee.
struct AssetsFolder {
  testsupport::TempDir dir;
};

class ParticlesTest : protected AssetsFolder, public testsupport::EngineFixture {
 protected:
  // The member initialisers below, the factory among them, run before this body. That order works
  // because effects are first created in the test bodies, by which time the component type names
  // used in the JSON are registered.
  ParticlesTest() : EngineFixture(dir.str()) {
    engine::RegisterEngineTypes(runtime().types());
    RegisterKitTypes(runtime().types());
    scene();
  }
  engine::inject::Container& container() { return scene().container(); }

  // An effect: a burst of `count` long-lived particles from its root, with a
  // child system of its own.
  static std::shared_ptr<Template> Effect(const char* name, int count, nlohmann::json controller = nullptr) {
    // Lifetime and speed are ranges with equal ends, so nothing is random. Particles live for 10
    // seconds and never leave their birth point, which lets the tests compare counts and positions
    // exactly after a few frames.
    nlohmann::json system = {{"type", "ParticleSystem"},
                             {"main", {{"startLifetime", {10, 10}}, {"startSpeed", {0, 0}}}},
                             {"emission", {{"bursts", {{{"time", 0}, {"count", count}}}}}}};
    // Braces around the single object make a one-element array, so the controller can be appended
    // to it.
    nlohmann::json components = {system};
    if (!controller.is_null()) components.push_back(controller);
    return std::make_shared<Template>(
        nlohmann::json{{"name", name},
                       {"components", components},
                       {"children", {{{"name", "Drops"}, {"components", {system}}}}}});
  }

  // The template is taken by value and moved into the row, so the caller's shared pointer stays
  // valid and the same effect can serve several rows.
  static ParticleSettings::Config Row(ParticleId id, std::shared_ptr<Template> t, int size) {
    ParticleSettings::Config c;
    c.particleId = id;
    c.template_ = engine::AssetRef<Template>(std::move(t));
    c.size = size;
    return c;
  }

  // Reads only the system on the controller's own object. For "Puddle" this gives 1 although the
  // "Drops" child emits a particle of its own.
  static int Count(ParticleController& c) { return c.GetComponent<ParticleSystem>()->particleCount(); }

  ParticlesControllerFactory factory{container()};
  std::shared_ptr<Template> blood = Effect(
      "Blood", 2,
      {{"type", "ParticleController"}, {"positionOffset", {0, 0.1, 0}}, {"localRotation", {90, 0, 0}}});
  std::shared_ptr<Template> puddle = Effect("Puddle", 1);  // no controller: the factory adds one
};

TEST_F(ParticlesTest, OnePoolPerConfiguredIdWithEveryInstanceBuiltAndHidden) {
  ParticleSettings settings;
  settings.configs = {Row(ParticleId::InsectBloodPuddleFx, puddle, 1),
                      Row(ParticleId::InsectBloodFx, blood, 3)};
  Particles particles(settings, factory);
  int hidden = 0;
  // Each hidden instance adds 1 and each visible one 100, so a single sum checks number and state
  // together. One puddle and three bloods, all hidden, give 4; if one of them were showing, the
  // sum would be 103.
  for (GameObject* go : scene().GetRootGameObjects())
    if (go->name() == "Blood" || go->name() == "Puddle") hidden += go->activeSelf() ? 100 : 1;
  EXPECT_EQ(hidden, 4);
  // The lookup has two kinds of miss: None is a valid index that holds no pool and gives null,
  // while 3 lies past the end of the table and throws.
  EXPECT_EQ(particles.GetPool(ParticleId::None), nullptr);
  ASSERT_NE(particles.GetPool(ParticleId::InsectBloodFx), nullptr);
  ASSERT_NE(particles.GetPool(ParticleId::InsectBloodPuddleFx), nullptr);
  EXPECT_EQ(particles.GetPool(ParticleId::InsectBloodFx)->Get().gameObject().name(), "Blood");
  EXPECT_THROW(particles.GetPool(static_cast<ParticleId>(3)), engine::IndexOutOfRangeException);
  // None passes the range check, so Play fails on the null pool and not with the index exception.
  EXPECT_THROW(particles.Play(ParticleId::None, Vector3(0.f)), engine::NullReferenceException);

  // A later row with the same id replaces the earlier pool; no rows give an empty table.
  settings.configs.push_back(Row(ParticleId::InsectBloodFx, puddle, 1));
  // The first table and its instances are still alive in the scene, so the check goes through the
  // new table's pool rather than searching the scene by name.
  Particles replaced(settings, factory);
  EXPECT_EQ(replaced.GetPool(ParticleId::InsectBloodFx)->Get().gameObject().name(), "Puddle");
  Particles none(ParticleSettings{}, factory);
  EXPECT_EQ(none.GetPool(ParticleId::None), nullptr);
  EXPECT_THROW(none.GetPool(ParticleId::InsectBloodFx), engine::IndexOutOfRangeException);
}

TEST_F(ParticlesTest, AFourthPlacementInARingOfThreeClearsAndReplaysTheFirstInstance) {
  ParticleSettings settings;
  settings.configs = {Row(ParticleId::InsectBloodPuddleFx, puddle, 3)};
  Particles particles(settings, factory);
  auto& pool = *particles.GetPool(ParticleId::InsectBloodPuddleFx);
  std::vector<ParticleController*> placed;
  // Four turns on a ring of three: turns 0 to 2 visit different instances, and turn 3 comes back
  // to the first.
  for (int i = 0; i < 4; ++i) {
    ParticleController& fx = pool.Get();
    // Get must hand out an instance that is hidden and empty. This matters at i = 3, where the
    // first instance was still showing a particle from its earlier placement.
    EXPECT_FALSE(fx.gameObject().activeSelf()) << i;
    EXPECT_EQ(Count(fx), 0) << i;
    fx.Place(Vector3(static_cast<float>(i), 0, 0));
    EXPECT_TRUE(fx.gameObject().activeSelf());
    EXPECT_TRUE(fx.GetComponent<ParticleSystem>()->isPlaying());
    placed.push_back(&fx);
    Frames(2);
    // Stays at 1 on the fourth turn too: the old particle is gone and the burst has fired again.
    // Leftovers would give 2, and a system that was not restarted would give 0.
    EXPECT_EQ(Count(fx), 1) << i;
  }
  EXPECT_EQ(placed[3], placed[0]);
  EXPECT_NE(placed[1], placed[0]);
  EXPECT_NE(placed[2], placed[0]);
  // Played again at the new point: the root's and the child's particles start there.
  EXPECT_EQ(placed[3]->Tr().position(), Vector3(3, 0, 0));
  EXPECT_EQ(placed[3]->GetComponent<ParticleSystem>()->particles()[0].position, Vector3(3, 0, 0));
  auto* child = placed[3]->transform().GetChild(0).gameObject().GetComponent<ParticleSystem>();
  ASSERT_EQ(child->particleCount(), 1);
  EXPECT_EQ(child->particles()[0].position, Vector3(3, 0, 0));
  // The instances placed since keep showing until the ring comes round.
  EXPECT_TRUE(placed[1]->gameObject().activeSelf());
  EXPECT_EQ(Count(*placed[1]), 1);
}

TEST_F(ParticlesTest, TheFactoryKeepsTheTemplatesControllerOrAddsOne) {
  ParticleController& own = factory.Create(*blood);
  // Exactly one controller shows that the factory reused the template's own. A second one would
  // carry default offsets and compete with the configured one.
  EXPECT_EQ(own.gameObject().GetComponents<ParticleController>().size(), 1u);
  EXPECT_EQ(own.positionOffset, Vector3(0, 0.1f, 0));

  ParticleController& added = factory.Create(*puddle);
  // The added controller sits on the effect's root, so moving its transform moves the whole
  // effect, children included.
  EXPECT_EQ(&added.gameObject(), &added.transform().root().gameObject());
  EXPECT_EQ(added.positionOffset, Vector3(0.f));
  EXPECT_EQ(added.localRotation, Vector3(0.f));
  added.Place({1, 2, 0});
  Frames(1);
  EXPECT_EQ(Count(added), 1);

  // An effect without a system on its controller's object is reported.
  auto bare = std::make_shared<Template>(nlohmann::json{{"name", "Bare"}});
  ParticleController& noSystem = factory.Create(*bare);
  // Creation succeeds without a particle system; the error only comes when the effect is placed.
  EXPECT_THROW(noSystem.Place({0, 0, 0}), engine::NullReferenceException);
}

TEST_F(ParticlesTest, PlacementAddsTheOffsetAndTheInstanceKeepsItsLocalRotation) {
  ParticleController& fx = factory.Create(*blood);
  // Placing the same instance twice shows that the offset is added to the given point and does not
  // build up: the second placement ends at (2, -2.9, 1).
  for (Vector3 at : {Vector3(0, 0, 0), Vector3(2, -3, 1)}) {
    fx.Place(at);
    Vector3 want = at + Vector3(0, 0.1f, 0);
    EXPECT_LT(glm::length(fx.Tr().position() - want), 1e-5f);
  }
  engine::Quaternion q = fx.Tr().localRotation();
  engine::Quaternion want = engine::math::Euler({90, 0, 0});
  // A quaternion and its negative describe the same rotation, so the absolute dot product is
  // compared with 1.
  EXPECT_GT(std::fabs(glm::dot(q, want)), 1.f - 1e-5f);
  // Run plays without moving or showing.
  fx.CircularReset();
  // The reset hid the object that Place had shown. Without it the check for an inactive object
  // could not tell whether Run shows anything.
  fx.Run();
  EXPECT_FALSE(fx.gameObject().activeSelf());
  EXPECT_TRUE(fx.GetComponent<ParticleSystem>()->isPlaying());
}

TEST_F(ParticlesTest, ColourAndMaterialReachOnlyTheSubParticlesOfThatId) {
  // Root: the controller; "Main" parts with and without children, a "Ball"
  // part, and a "Main" part on an object without a renderer (inactive).
  auto part = [](const char* name, int id, bool withChildren, bool renderer,
                 nlohmann::json children = nlohmann::json::array()) {
    nlohmann::json components = {{{"type", "SubParticle"}, {"id", id}, {"withChildren", withChildren}}};
    if (renderer) {
      components.push_back({{"type", "ParticleSystem"}});
      components.push_back({{"type", "ParticleSystemRenderer"}});
    }
    return nlohmann::json{{"name", name}, {"components", components}, {"children", children}};
  };
  // The leaf has a system and a renderer but no SubParticle, so it can only be reached through a
  // parent part that includes its children.
  nlohmann::json leaf = {
      {"name", "Leaf"}, {"components", {{{"type", "ParticleSystem"}}, {{"type", "ParticleSystemRenderer"}}}}};
  nlohmann::json noRenderer = part("Bare", 2, true, false, {leaf});
  noRenderer["active"] = false;
  auto t = std::make_shared<Template>(
      nlohmann::json{{"name", "Fx"},
                     {"components", {{{"type", "ParticleSystem"}}, {{"type", "ParticleController"}}}},
                     {"children",
                      {part("Main", 2, false, true), part("MainTree", 2, true, true, {leaf}),
                       part("Ball", 1, false, true), noRenderer}}});
  ParticleController& fx = factory.Create(*t);
  auto find = [&](const char* path) -> GameObject& { return fx.transform().Find(path)->gameObject(); };
  auto start = [&](const char* path) { return find(path).GetComponent<ParticleSystem>()->main.startColor; };
  const engine::Color red{1, 0, 0, 1};
  const engine::Color white = engine::Color::White();

  fx.SetColor(ParticleSubId::Main, red);
  EXPECT_EQ(start("Main"), red);
  EXPECT_EQ(start("MainTree"), red);
  EXPECT_EQ(start("MainTree/Leaf"), red);  // drawn by a renderer below a part with children
  EXPECT_EQ(start("Ball"), white);
  EXPECT_EQ(start("Bare/Leaf"), white);  // a part without its own renderer reaches no system
  // The part still records the colour, although it had no system to pass it to and its object is
  // inactive.
  EXPECT_EQ(find("Bare").GetComponent<SubParticle>()->mainColor(), red);
  EXPECT_EQ(fx.GetComponent<ParticleSystem>()->main.startColor, white);

  auto mat = std::make_shared<engine::Material>();
  fx.SetMaterial(ParticleSubId::BallMaterial, mat);
  auto material = [&](const char* path) {
    return find(path).GetComponent<engine::ParticleSystemRenderer>()->sharedMaterial();
  };
  EXPECT_EQ(material("Ball"), mat);
  EXPECT_EQ(material("Main"), nullptr);
  fx.SetMaterial(ParticleSubId::Main, mat);
  EXPECT_EQ(material("MainTree/Leaf"), mat);
  // Differs from colours on purpose: the same leaf stayed white above, because a colour needs a
  // renderer on the part itself.
  EXPECT_EQ(material("Bare/Leaf"), mat);  // materials reach renderers below, even without its own
  EXPECT_EQ(find("MainTree").GetComponent<SubParticle>()->material(), mat);
}

TEST_F(ParticlesTest, EffectsLoadFromDataAndShowInTheFrame) {
  dir.Write("fx/blood.json", R"({"type": "Template", "root": {"name": "Blood", "components": [
      {"type": "ParticleSystem", "main": {"startLifetime": [5, 5], "startSpeed": [0, 0], "startSize": [1, 1],
                                          "startColor": "#FF0000"},
       "emission": {"bursts": [{"time": 0, "count": 1}]}},
      {"type": "ParticleSystemRenderer"},
      {"type": "ParticleController", "positionOffset": [0, 0, -1]}]}})");
  // The settings name the effect by its path in the asset folder, so loading them also has to
  // resolve the template.
  dir.Write("settings/particles.json", R"({"type": "ParticleSettings", "configs": [
      {"particleId": 1, "template": "fx/blood.json", "size": 2}]})");
  auto settings = runtime().assets().Load<ParticleSettings>("settings/particles.json");
  ASSERT_EQ(settings->GetConfig().size(), 1u);
  EXPECT_EQ(settings->GetConfig()[0].size, 2);

  engine::RenderSystem target(540, 960);
  runtime().AddSystem(target);
  GameObject& cam = scene().CreateObject("Main Camera");
  cam.setTag("MainCamera");
  // The camera is on the z axis, so the effect, offset to (0, 0, -1), still falls on pixel (270,
  // 480), the centre of the 540 by 960 target.
  cam.transform().setPosition({0, 0, -10});
  cam.AddComponent<engine::Camera>().backgroundColor = engine::Color::Black();

  Particles particles(*settings, factory);
  Frames(1);
  EXPECT_LT(target.ReadPixel(270, 480).r, 0.1f);  // hidden until placed
  particles.Play(ParticleId::InsectBloodFx, Vector3(0.f));
  Frames(2);
  engine::Color c = target.ReadPixel(270, 480);
  EXPECT_GT(c.r, 0.9f);
  EXPECT_LT(c.g, 0.1f);
  // The render target is a local that dies before the fixture's runtime, so it has to be
  // unregistered first.
  runtime().RemoveSystem(target);
}

}  // namespace

// Required components, the start-up check of every reachable file and the
// refusal of a template copy whose Awake fails.
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetLoadException.h"
#include "engine/assets/FieldVisitor.h"
#include "engine/assets/Template.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

using namespace engine;

namespace {

// Records which lifecycle callbacks ran and in what order. An empty list is a result too: it shows
// that checking the files woke nothing.
std::vector<std::string> g_calls;

class Body : public Component {};
class RoundBody : public Body {};
class Shape : public Component {};

// States its needs through the RequiredComponents alias. An object with a Mover but without a Body
// or a Shape is refused at load, with the missing types named in the message.
class Mover : public Component {
 public:
  using RequiredComponents = Requires<Body, Shape>;
  void Awake() override { g_calls.push_back("Mover.Awake"); }
};

// Logs before it throws, so the list shows that Awake was entered. It fails unless the data sets
// "fail" to false; OnEnable and OnDestroy are logged to show that neither runs after a failed
// Awake.
class Fragile : public Component {
 public:
  bool fail = true;
  void Visit(FieldVisitor& v) override { Field(v, "fail", fail); }
  void Awake() override {
    g_calls.push_back("Fragile.Awake");
    if (fail) throw InvalidOperationException("Component not found");
  }
  void OnEnable() override { g_calls.push_back("Fragile.OnEnable"); }
  void OnDestroy() override { g_calls.push_back("Fragile.OnDestroy"); }
};

// Entries carry no object name, so callbacks of Witnesses on different objects look alike; the
// tests tell them apart by count and position.
class Witness : public Component {
 public:
  void Awake() override { g_calls.push_back("Witness.Awake"); }
  void OnEnable() override { g_calls.push_back("Witness.OnEnable"); }
  void OnDisable() override { g_calls.push_back("Witness.OnDisable"); }
  void OnDestroy() override { g_calls.push_back("Witness.OnDestroy"); }
};

// Gives a component a link to a template, which the start-up check has to follow.
class Spawner : public Component {
 public:
  AssetRef<Template> spawn;
  void Visit(FieldVisitor& v) override { Field(v, "spawn", spawn); }
};

// Does the same from an asset, so that a catalog, its templates and their own links can form a
// loop.
class Catalog : public Asset {
 public:
  std::vector<AssetRef<Template>> entries;
  void Visit(FieldVisitor& v) override { Field(v, "entries", entries); }
};

// The folder sits in a base class because bases are built before members and in the order listed.
// Destruction runs the other way, so the runtime is gone before the folder is.
struct WithDir {
  testsupport::TempDir dir;
};

// The folder comes first: the runtime reads its project at construction.
class StartUpCheckTest : protected WithDir, public testsupport::EngineFixture {
 protected:
  StartUpCheckTest() : EngineFixture(dir.str()) {
    Register(runtime().types());
    g_calls.clear();
  }
  // Static and shared, so that the second runtime made in CheckNow knows the same types as the
  // fixture's own.
  static void Register(TypeRegistry& t) {
    t.RegisterComponent<Body>("Body");
    t.RegisterComponent<RoundBody>("RoundBody");
    t.RegisterComponent<Shape>("Shape");
    t.RegisterComponent<Mover>("Mover");
    t.RegisterComponent<Fragile>("Fragile");
    t.RegisterComponent<Witness>("Witness");
    t.RegisterComponent<Spawner>("Spawner");
    t.RegisterAsset<Catalog>("Catalog");
  }
  /// CheckAssets' message on a runtime made now, over the folder as it is.
  std::string CheckNow() {
    // The fixture's runtime would not do here: it read project.json at construction and keeps the
    // templates it has loaded. A new one sees what the test has just written. An empty result
    // means that the check passed.
    Runtime::Options o;
    o.assetsRoot = dir.str();
    Runtime rt(std::move(o));
    Register(rt.types());
    try {
      rt.CheckAssets();
    } catch (const AssetLoadException& e) {
      return e.what();
    }
    EXPECT_FALSE(rt.HasActiveScene());
    return "";
  }
  // Loads through the fixture's runtime, which keeps what it loaded, so a path gives a fresh
  // answer just once.
  std::string Error(const std::string& path) {
    try {
      runtime().assets().Load(path);
    } catch (const AssetLoadException& e) {
      return e.what();
    }
    return "";
  }
  void Write(const std::string& rel, const std::string& text) { dir.Write(rel, text); }
};

TEST_F(StartUpCheckTest, AnObjectLackingARequiredComponentFailsItsLoadNamingWhatIsMissing) {
  struct Case {
    const char* components;
    const char* error;  // empty: loads
  };
  const std::vector<Case> cases = {
      {R"([{"type": "Mover"}, {"type": "Shape"}, {"type": "Body"}])", ""},     // order does not matter
      {R"([{"type": "RoundBody"}, {"type": "Shape"}, {"type": "Mover"}])", ""},  // a derived class will do
      {R"([{"type": "Body", "enabled": false}, {"type": "Shape"}, {"type": "Mover"}])", ""},
      {R"([{"type": "Body"}, {"type": "Mover"}])",
       "t.json: /root/children/0/components/1: Mover on object \"Root/Leg\" needs Shape on the same object"},
      {R"([{"type": "Mover"}])",
       "t.json: /root/children/0/components/0: Mover on object \"Root/Leg\" needs Body, Shape on the same object"},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.components);
    // A fresh name each time: loaded templates are kept.
    std::string name = "t" + std::to_string(n++) + ".json";
    Write(name, std::string(R"({"type": "Template", "root": {"name": "Root", "children": [{"name": "Leg", "components": )") +
                    c.components + "}]}}");
    std::string want = c.error;
    // Fits the expected text to the generated name. For t3.json, substr leaves "t3", and dropping
    // the leading "t" of the wanted text leaves ".json: /root...", which join to "t3.json:
    // /root...".
    if (!want.empty()) want = name.substr(0, name.size() - 5) + want.substr(1);
    EXPECT_EQ(Error(name), want);
  }
}

TEST_F(StartUpCheckTest, TheCheckReachesTemplatesInsideTemplatesAndAssetsAndRunsNothing) {
  // The chain is project, scene, outer.json, inner.json. The fault sits in the last link, so
  // naming inner.json proves that the check followed both Spawners.
  Write("project.json", R"({"scenes": ["scenes/a.json"], "layers": {"Default": 0}})");
  Write("scenes/a.json", R"({"objects": [{"name": "S", "components": [{"type": "Spawner", "spawn": "outer.json"},
    {"type": "Witness"}]}]})");
  Write("outer.json", R"({"type": "Template", "root": {"name": "Outer", "components": [
    {"type": "Spawner", "spawn": "inner.json"}, {"type": "Witness"}]}})");
  Write("inner.json", R"({"type": "Template", "root": {"name": "Inner", "components": [{"type": "Mover"}]}})");
  EXPECT_EQ(CheckNow(), "inner.json: /root/components/0: Mover on object \"Inner\" needs Body, Shape on the same object");
  EXPECT_TRUE(g_calls.empty());  // built, never woken

  // Removing the Mover mends the chain; the same call must now pass, still without a callback.
  Write("inner.json", R"({"type": "Template", "root": {"name": "Inner"}})");
  EXPECT_EQ(CheckNow(), "");
  EXPECT_TRUE(g_calls.empty());
}

TEST_F(StartUpCheckTest, ATemplateAndTheAssetListingItMayNameEachOther) {
  Write("catalog.json", R"({"type": "Catalog", "entries": ["a.json"]})");
  // a.json names itself as its spawn and is also listed by the catalog. Loading has to finish
  // instead of going round for ever.
  Write("a.json", R"({"type": "Template", "root": {"name": "A", "components": [
    {"type": "Spawner", "spawn": "a.json"}]}})");
  EXPECT_EQ(Error("catalog.json"), "");
  auto a = runtime().assets().Load<Template>("a.json");
  GameObject& copy = scene().container().InstantiateTemplate(*a);
  // The link leads to the one loaded template, not to the copy or to a second instance of the
  // asset.
  EXPECT_EQ(copy.GetComponent<Spawner>()->spawn.get(), a.get());
}

TEST_F(StartUpCheckTest, ACopyWhoseAwakeFailsIsRemovedBeforeAnythingElseRunsInIt) {
  // Three places are tested: Wall wakes before the failure, Part holds a Witness behind the
  // failing component, and Late is a sibling after it. Just the Witness on Wall may appear in the
  // log.
  Write("fragile.json", R"({"type": "Template", "root": {"name": "Wall", "components": [{"type": "Witness"}],
    "children": [{"name": "Part", "components": [{"type": "Fragile"}, {"type": "Witness"}]},
                 {"name": "Late", "components": [{"type": "Witness"}]}]}})");
  auto t = runtime().assets().Load<Template>("fragile.json");
  std::string error;
  try {
    scene().container().InstantiateTemplate(*t, Vector3{1, 2, 0}, Quaternion{1, 0, 0, 0});
  } catch (const AssetLoadException& e) {
    error = e.what();
  }
  EXPECT_EQ(error.rfind("fragile.json: /root: the copy did not build: ", 0), 0u) << error;
  EXPECT_NE(error.find("Fragile on \"Wall/Part\" failed in Awake: Component not found"), std::string::npos) << error;
  // The root woke and enabled; the failing part stops everything after it,
  // then the copy is taken down: no OnDestroy for the one that never woke.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"Witness.Awake", "Witness.OnEnable", "Fragile.Awake",
                                               "Witness.OnDisable", "Witness.OnDestroy"}));
  // The whole copy is gone, including the root that had already woken.
  EXPECT_TRUE(scene().GetRootGameObjects().empty());
  // Further frames would bring out callbacks put off until later; the count of five shows that
  // there were none.
  Frames(2);
  EXPECT_EQ(g_calls.size(), 5u);
}

}  // namespace

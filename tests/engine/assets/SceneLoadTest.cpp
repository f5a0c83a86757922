/*
 * Writes a small project into a temporary folder, loads its scenes through a real Runtime and
 * checks both the objects that come out and the messages that bad input produces. The fixture
 * registers component and asset types defined here, whose Visit methods name the fields to load,
 * while their callbacks append to g_calls so that the order of injection and activation can be
 * compared as a list. Failure cases overwrite the second scene file and compare the start of the
 * exception text, which gives file, JSON pointer and reason.
 */
#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/EventList.h"
#include "engine/assets/FieldVisitor.h"
#include "engine/assets/JsonLimits.h"
#include "engine/assets/ObjectBuilder.h"
#include "engine/assets/Template.h"
#include "engine/inject/MonoInstaller.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

using namespace engine;

namespace {
enum class Shape;
}
// The specialization must be visible before Limited::Visit uses Shape, and it cannot sit inside
// the unnamed namespace. Shape has no enumerators yet at this point, so the values are casts and
// have to be kept equal to Round = 0 and Square = 4 below.
template <>
struct engine::EnumValues<Shape> {
  static constexpr Shape values[] = {static_cast<Shape>(0), static_cast<Shape>(4)};
};

namespace {
// Shared by the callbacks of all test types here; the fixture's constructor empties it, so one
// test's entries do not leak into the next.
std::vector<std::string> g_calls;

struct Speeds : Asset {
  float walk = 1;
  std::vector<int> steps;
  void Visit(FieldVisitor& v) override {
    Field(v, "walk", walk);
    Field(v, "steps", steps);
  }
};

struct Service {
  int value = 42;
};

class Installer : public inject::MonoInstaller {
 public:
  void InstallBindings(inject::Container& c) override {
    g_calls.push_back("InstallBindings");
    c.BindSingle<Service>();
  }
};

enum class Mode { None = 0, Fast = 2 };

// Covers the kinds of field a component can load: plain values, handles to objects and components,
// assets, templates and an event list. The service is not a field; it arrives through Construct.
class Walker : public Component {
 public:
  float speed = 0;
  Mode mode = Mode::None;
  Color color;
  Handle<GameObject> target;
  Handle<Walker> buddy;
  AssetRef<Speeds> speeds;
  AssetRef<Template> spawn;
  EventList onHit;
  Service* service = nullptr;
  int hits = 0;

  void Visit(FieldVisitor& v) override {
    Field(v, "speed", speed);
    Field(v, "mode", mode);
    Field(v, "color", color);
    Field(v, "target", target);
    Field(v, "buddy", buddy);
    Field(v, "speeds", speeds);
    Field(v, "spawn", spawn);
    Field(v, "onHit", onHit);
  }
  // Keeps the address alone, so the Service has to outlive this component. The log entry shows
  // that injection came before Awake.
  void Construct(Service& s) {
    service = &s;
    g_calls.push_back("Construct " + gameObject().name());
  }
  void Awake() override { g_calls.push_back("Awake " + gameObject().name()); }
  void OnEnable() override { g_calls.push_back("OnEnable " + gameObject().name()); }
  void Hit() { ++hits; }
};

enum class Shape { Round = 0, Square = 4 };

/// Stands for the ranged and enumerated fields of real components.
class Limited : public Component {
 public:
  std::int32_t count = 1;
  Shape shape = Shape::Round;
  std::vector<float> rates;
  float scale = 1;
  std::int32_t other = 0;
  void Visit(FieldVisitor& v) override {
    // Both bounds are inclusive: 10 loads, while 0 and 11 are refused with a message that quotes
    // the range.
    Field(v, "count", count, 1, 10);
    Field(v, "shape", shape);
    Field(v, "rates", rates, 4);
    Field(v, "scale", scale, 0.f, 100.f);
    Field(v, "other", other);
    // Comes after both fields are read, since it compares their loaded values. With count left at
    // its default of 1, an "other" of 1 fails and the default 0 passes.
    Require(v, "other", other != count, "must differ from count");
  }
};

/// An asset whose own check throws something else than a load error.
struct Picky : Asset {
  std::vector<int> ids;
  void Visit(FieldVisitor& v) override {
    Field(v, "ids", ids);
    // Two ids are enough to trigger it: at(5) on a vector of two throws std::out_of_range. The
    // loader is expected to turn that into a load error that carries the file name and the
    // original text.
    if (v.IsLoading() && ids.size() > 1) ids.at(5) = 0;
  }
};

// The order matters, because scenes are loaded by index: 0 is the good scene and 1 is the file
// that LoadError rewrites.
const char* kProject = R"({"scenes": ["scenes/main.json", "scenes/bad.json"],
  "layers": {"Default": 0, "Obstacle": 8}})";

// A points at Root/B, which comes later in the file, so target, buddy and onHit can be resolved
// only once the whole tree has been built.
const char* kMain = R"({"objects": [
  {"name": "Root", "components": [{"type": "Installer"}], "children": [
    {"name": "A", "layer": "Obstacle", "position": [1, 2, 3], "components": [
      {"type": "Walker", "speed": 2.5, "mode": 2, "color": "#FF000080", "target": "Root/B",
       "buddy": "Root/B", "speeds": "data/speeds.json", "spawn": "templates/bug.json",
       "onHit": [{"object": "Root/B", "component": "Walker", "method": "Hit"}]}]},
    {"name": "B", "components": [{"type": "Walker"}]}
  ]}
]})";

// The target path starts at the template's own root, so in a copy it has to lead to that copy's
// Leg. Leg is inactive to show that copying keeps the flag.
const char* kBug = R"({"type": "Template", "root": {"name": "Bug", "components": [{"type": "Walker",
  "target": "Bug/Leg"}], "children": [{"name": "Leg", "active": false}]}})";

class SceneLoadTest : public ::testing::Test {
 protected:
  SceneLoadTest() {
    g_calls.clear();
    // The files are written before the Runtime is constructed on the folder, and the types are
    // registered before a scene that names them is loaded. scenes/bad.json does not exist until a
    // test writes it.
    dir.Write("project.json", kProject);
    dir.Write("scenes/main.json", kMain);
    dir.Write("data/speeds.json", R"({"type": "Speeds", "walk": 3, "steps": [1, 2]})");
    dir.Write("templates/bug.json", kBug);
    Runtime::Options o;
    o.assetsRoot = dir.str();
    rt = std::make_unique<Runtime>(std::move(o));
    rt->types().RegisterComponent<Installer>("Installer");
    rt->types().RegisterComponent<Walker>("Walker").Method("Hit", &Walker::Hit);
    rt->types().RegisterAsset<Speeds>("Speeds");
    rt->types().RegisterComponent<Limited>("Limited");
    rt->types().RegisterAsset<Picky>("Picky");
  }
  // Replaces scene 1 with the given text and loads it at once. Returns the message of the load
  // error, or "loaded" on success; an exception of another type escapes and fails the test.
  std::string LoadError(const std::string& sceneText) {
    dir.Write("scenes/bad.json", sceneText);
    try {
      rt->LoadSceneNow(1);
    } catch (const AssetLoadException& e) {
      return e.what();
    }
    return "loaded";
  }
  testsupport::TempDir dir;
  std::unique_ptr<Runtime> rt;
};
}  // namespace

TEST_F(SceneLoadTest, SceneStartsWithInstallersThenInjectionThenAwake) {
  Scene& s = rt->LoadSceneNow(0);
  // All Construct calls come before the first Awake, so a component may rely on its services
  // there. Awake and OnEnable then run as a pair, object by object.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"InstallBindings", "Construct A", "Construct B", "Awake A",
                                               "OnEnable A", "Awake B", "OnEnable B"}));
  auto* a = s.Find("Root/A")->GetComponent<Walker>();
  auto* b = s.Find("Root/B")->GetComponent<Walker>();
  EXPECT_FLOAT_EQ(a->speed, 2.5f);
  EXPECT_EQ(a->mode, Mode::Fast);
  // The last two hex digits of #FF000080 are the alpha: 0x80 is 128 out of 255.
  EXPECT_NEAR(a->color.a, 128.f / 255.f, 1e-6);
  EXPECT_EQ(a->target.get(), &b->gameObject());
  EXPECT_EQ(a->buddy.get(), b);
  EXPECT_EQ(a->speeds->steps, (std::vector<int>{1, 2}));
  EXPECT_EQ(a->service->value, 42);
  EXPECT_EQ(s.Find("Root/A")->layer(), 8);
  EXPECT_FLOAT_EQ(s.Find("Root/A")->transform().position().z, 3.f);
  Invoke(a->onHit);
  EXPECT_EQ(b->hits, 1);
}

TEST_F(SceneLoadTest, TemplateCopiesAreInjectedBeforeTheyActivateAndRemapInnerReferences) {
  Scene& s = rt->LoadSceneNow(0);
  auto* a = s.Find("Root/A")->GetComponent<Walker>();
  // Drops the entries of the scene load, so the comparison below sees just the copy's own
  // callbacks.
  g_calls.clear();
  GameObject& bug = s.container().InstantiateTemplate(*a->spawn);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"Construct Bug", "Awake Bug", "OnEnable Bug"}));
  auto* w = bug.GetComponent<Walker>();
  EXPECT_EQ(w->target.get(), &bug.transform().GetChild(0).gameObject());
  // A copy of a live object keeps outer references and remaps inner ones.
  GameObject& copy = s.container().InstantiateObject(bug);
  auto* cw = copy.GetComponent<Walker>();
  EXPECT_EQ(cw->target.get(), &copy.transform().GetChild(0).gameObject());
  EXPECT_FALSE(copy.transform().GetChild(0).gameObject().activeSelf());
  // Root/B lies outside the copied object, so the handle still leads to the original B, and the
  // asset is shared rather than duplicated.
  GameObject& copyA = s.container().InstantiateObject(*s.Find("Root/A"));
  EXPECT_EQ(copyA.GetComponent<Walker>()->target.get(), s.Find("Root/B"));
  EXPECT_EQ(copyA.GetComponent<Walker>()->speeds.get(), a->speeds.get());
}

TEST_F(SceneLoadTest, BadFilesFailWithFilePointerAndReason) {
  struct Case {
    const char* text;
    const char* want;
  };
  const Case cases[] = {
      {R"({"objects": [{"name": "X", "components": [{"type": "Walker", "speed": "fast"}]}]})",
       "scenes/bad.json: /objects/0/components/0/speed: expected a number"},
      {R"({"objects": [{"name": "X", "components": [{"type": "Walker", "sped": 1}]}]})",
       "scenes/bad.json: /objects/0/components/0/sped: unknown field"},
      {R"({"objects": [{"name": "X", "components": [{"type": "Runner"}]}]})",
       "scenes/bad.json: /objects/0/components/0/type: unknown component type \"Runner\""},
      {R"({"objects": [{"name": "X", "components": [{"type": "Walker", "target": "Y"}]}]})",
       "scenes/bad.json: /objects/0/components/0/target: no object at path \"Y\""},
      {R"({"objects": [{"name": "X", "layer": "Water"}]})",
       "scenes/bad.json: /objects/0/layer: unknown layer \"Water\""},
      {R"({"objects": [{"name": "X", "components": [{"type": "Walker", "speeds": "data/none.json"}]}]})",
       "scenes/bad.json: /objects/0/components/0/speeds: missing asset \"data/none.json\""},
      {R"({"objects": [)", "scenes/bad.json: /: not valid JSON"},
  };
  for (const Case& c : cases) {
    std::string got = LoadError(c.text);
    // rfind with position 0 matches at the very start or not at all, so this is a prefix test and
    // any further detail after the wanted text is left open.
    EXPECT_EQ(got.rfind(c.want, 0), 0u) << "got: " << got;
  }
  EXPECT_FALSE(rt->HasActiveScene());  // nothing half-loaded stays
}

TEST_F(SceneLoadTest, AsyncLoadHappensAtTheNextFrameAndReplacesTheScene) {
  Scene& first = rt->LoadSceneNow(0);
  // A handle turns false once its object is destroyed, which lets the test watch the old scene go.
  // It still holds after LoadSceneAsync and fails after the next frame, even though the same scene
  // index is loaded again.
  Handle<GameObject> root(first.Find("Root"));
  rt->LoadSceneAsync(0);
  EXPECT_TRUE(root);
  rt->RunFrame();
  EXPECT_FALSE(root);
  EXPECT_EQ(rt->scenes().size(), 1u);
}

TEST_F(SceneLoadTest, OutOfRangeCountsEnumerationsAndNestingFailWithFilePointerAndReason) {
  auto limited = [](const std::string& fields) {
    return R"({"objects": [{"name": "X", "components": [{"type": "Limited", )" + fields + "}]}]}";
  };
  std::string nested = R"({"name": "N"})";
  // 10000 levels go far past the JSON nesting limit, so the text is refused as a whole, with "/"
  // as its pointer.
  for (int i = 0; i < 10000; ++i) nested = R"({"name": "N", "children": [)" + nested + "]}";
  std::string deepChildren = R"({"name": "N"})";
  // Wrapping kMaxDepth times gives one object level more than allowed. At 24 levels that is 2 + 24
  // * 2 + 1 = 51 nested brackets, still under the JSON limit of 64, so it is the object depth
  // check that stops it.
  for (int i = 0; i < ObjectBuilder::kMaxDepth; ++i) deepChildren = R"({"children": [)" + deepChildren + "]}";
  dir.Write("data/picky.json", R"({"type": "Picky", "ids": [1, 2]})");
  struct Case {
    std::string text;
    const char* want;
  };
  // The large numbers each cross one type's limit: 5000000000 does not fit 32 bits,
  // 9223372036854775808 is one more than the largest signed 64-bit value, and 1e300 fits a double
  // but not a float. The padded scene holds kMaxDataFileBytes spaces plus its JSON, so it is just
  // over the size limit.
  const Case cases[] = {
      {limited(R"("count": 0)"), "scenes/bad.json: /objects/0/components/0/count: must be from 1 to 10, not 0"},
      {limited(R"("count": 11)"), "scenes/bad.json: /objects/0/components/0/count: must be from 1 to 10, not 11"},
      {limited(R"("shape": 3)"), "scenes/bad.json: /objects/0/components/0/shape: expected one of 0, 4, not 3"},
      {limited(R"("shape": 5000000000)"), "scenes/bad.json: /objects/0/components/0/shape: number out of range"},
      {limited(R"("rates": [1, 2, 3, 4, 5])"),
       "scenes/bad.json: /objects/0/components/0/rates: at most 4 entries, not 5"},
      {limited(R"("scale": -0.5)"), "scenes/bad.json: /objects/0/components/0/scale: must be from 0 to 100, not -0.5"},
      {limited(R"("rates": [1e300])"),
       "scenes/bad.json: /objects/0/components/0/rates/0: number out of the float range"},
      {limited(R"("other": 1)"), "scenes/bad.json: /objects/0/components/0/other: must differ from count"},
      {limited(R"("other": 9223372036854775808)"),
       "scenes/bad.json: /objects/0/components/0/other: integer out of the 32-bit range"},
      {R"({"objects": [)" + nested + "]}", "scenes/bad.json: /: nested deeper than 64 levels"},
      {R"({"objects": [)" + deepChildren + "]}", "scenes/bad.json: /objects/0/children/0/children/0/"},
      {R"({"objects": [{"name": "X", "components": [{"type": "Walker", "speeds": "data/picky.json"}]}]})",
       "data/picky.json: /: vector"},
      {R"({"objects": [{"name": "X", "components": [{"type": "Walker", "target": {"$path": ["a"]}}]}]})",
       "scenes/bad.json: /objects/0/components/0/target: bad object path"},
      {R"({"objects": [{"name": "X"}], "pad": ")" + std::string(kMaxDataFileBytes, ' ') + "\"}",
       "scenes/bad.json: /: file larger than 1048576 bytes"},
  };
  for (const Case& c : cases) {
    std::string got = LoadError(c.text);
    // Some of these inputs are huge or deeply nested, so the printed message is cut to 300
    // characters.
    EXPECT_EQ(got.rfind(c.want, 0), 0u) << "got: " << got.substr(0, 300);
  }
  // A component that cannot get its services (no installer binds Service here).
  EXPECT_EQ(LoadError(R"({"objects": [{"name": "X"}, {"name": "Y", "children": [{"name": "Z", "components": [
      {"type": "Limited"}, {"type": "Walker"}]}]}]})")
                .rfind("scenes/bad.json: /objects/1/children/0/components/1: ", 0),
            0u);
  // The table above matches the start of the pointer; this looks for the reason at the end of the
  // same message.
  EXPECT_NE(LoadError(R"({"objects": [)" + deepChildren + "]}").find("children nested deeper than 24 levels"),
            std::string::npos);
  // Values exactly on their limits load: count 10, four rates, scale 100 and the second Shape
  // value.
  EXPECT_EQ(LoadError(limited(R"("count": 10, "shape": 4, "rates": [0, 1, 2, 3], "scale": 100)")), "loaded");
}

TEST_F(SceneLoadTest, ATemplateCopyThatCannotBeInjectedNamesItsFileAndComponent) {
  // This scene has no installer, so its container holds no Service and Walker's Construct cannot
  // be supplied.
  dir.Write("scenes/bad.json", R"({"objects": [{"name": "Empty"}]})");
  Scene& s = rt->LoadSceneNow(1);
  auto bug = rt->assets().Load<Template>("templates/bug.json");
  try {
    s.container().InstantiateTemplate(*bug);
    ADD_FAILURE() << "the copy was made without its service";
  } catch (const AssetLoadException& e) {
    // The error names the template and the component's place in it, not the scene into which the
    // copy was being made.
    EXPECT_EQ(e.file(), "templates/bug.json");
    EXPECT_EQ(e.pointer(), "/root/components/0");
  }
}

#include <gtest/gtest.h>

#include <string>

#include "engine/loop/Runtime.h"
#include "engine/scene/Scene.h"
#include "services/ServicesTypes.h"
#include "services/devtools/DebugConsole.h"
#include "support/TempDir.h"

namespace {

/// Loads a one-object scene holding the demo installer with `fields`.
struct DemoScene {
  explicit DemoScene(const std::string& fields) {
    dir.Write("project.json", R"({"scenes": ["demo.json"], "layers": {"Default": 0}})");
    dir.Write("demo.json", R"({"objects": [{"name": "Installer", "components": [{"type": "DemoAdInstaller")" +
                               fields + "}]}]}");
    engine::Runtime::Options o;
    o.assetsRoot = dir.str();
    rt = std::make_unique<engine::Runtime>(std::move(o));
    Quenvar::SDK::RegisterServicesTypes(rt->types());
    scene = &rt->LoadSceneNow(0);
  }
  testsupport::TempDir dir;
  std::unique_ptr<engine::Runtime> rt;
  engine::Scene* scene = nullptr;
};

}  // namespace

TEST(DemoAdInstaller, BindsNoConsoleByDefaultAndWhenAskedOneForcedOpen) {
  struct Case {
    const char* fields;
    bool bound;
  };
  for (const Case& c :
       {Case{"", false}, Case{R"(, "bindConsole": false)", false}, Case{R"(, "bindConsole": true)", true}}) {
    SCOPED_TRACE(c.fields);
    DemoScene demo(c.fields);
    auto& container = demo.scene->container();
    ASSERT_EQ(container.HasBinding<Quenvar::SDK::IDebugConsole>(), c.bound);
    if (!c.bound) continue;
    // The demo has no allow list: whatever this machine is, the console is open.
    auto& console =
        dynamic_cast<Quenvar::SDK::DebugConsole&>(container.Resolve<Quenvar::SDK::IDebugConsole>());
    EXPECT_TRUE(console.IsActive());
  }
}

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "BuildSettings.h"
#include "engine/loop/Runtime.h"
#include "engine/scene/Scene.h"
#include "services/ServicesTypes.h"
#include "services/devtools/DebugConsole.h"
#include "services/devtools/DeviceUniqueIdentifier.h"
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

TEST(DemoAdInstaller, BindsNoConsoleByDefaultAndWhenAskedOneThatOnlyTheAllowListOpens) {
  {
    DemoScene demo("");
    EXPECT_FALSE(demo.scene->container().HasBinding<Quenvar::SDK::IDebugConsole>());
  }
  DemoScene demo(R"(, "bindConsole": true)");
  auto& console = dynamic_cast<Quenvar::SDK::DebugConsole&>(
      demo.scene->container().Resolve<Quenvar::SDK::IDebugConsole>());
  const auto allowed = Quenvar::SDK::DeviceIdList(build_settings::kDebugDeviceIds);
  const std::string device = Quenvar::SDK::DeviceUniqueIdentifier();
  const bool listed = !device.empty() && std::find(allowed.begin(), allowed.end(), device) != allowed.end();
  EXPECT_EQ(console.IsActive(), listed);
}

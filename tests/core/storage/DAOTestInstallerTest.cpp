#include <gtest/gtest.h>

#include "core/storage/DAOTestInstaller.h"
#include "core/storage/DaoFactory.h"
#include "core/storage/SqlDatabase.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/loop/Runtime.h"
#include "engine/platform/Application.h"
#include "engine/scene/Scene.h"
#include "support/TempDir.h"

namespace Storage = ::Quenvar::SDK::Quenvar::SDK::Storage;

TEST(DAOTestInstallerTest, BindsAnUntickedStoreAndAFactoryOverIt) {
  testsupport::TempDir dir;
  dir.Write("project.json", R"({"scenes": ["selftest.json"], "layers": {"Default": 0}})");
  dir.Write("selftest.json", R"({"objects": [{"name": "Db", "components": [{"type": "SqlManager",
      "databaseName": "selftest.db"}]}, {"name": "Installer", "components": [{"type": "DAOTestInstaller",
      "db": "Db"}]}]})");
  engine::Application::setPersistentDataPath(dir.str());
  engine::Runtime::Options o;
  o.assetsRoot = dir.str();
  engine::Runtime rt(std::move(o));
  rt.types().RegisterComponent<Storage::SqlManager>("SqlManager");
  rt.types().RegisterComponent<Quenvar::SDK::DAO::Test::DAOTestInstaller>("DAOTestInstaller");
  engine::Scene& scene = rt.LoadSceneNow(0);
  auto dao = scene.container().Resolve<Quenvar::SDK::IDaoFactory>().Create<int>("k", 3);
  EXPECT_EQ(dao->Value(), 3);
  dao->Value(8);
  EXPECT_EQ(scene.container().Resolve<Storage::IDocumentDB>().Get<int>("k", 0), 8);
  rt.RunFrames(3);
  Storage::SqlDatabase db(dir.path() / "selftest.db");
  EXPECT_TRUE(db.Query("SELECT key FROM Document").empty());  // never ticked, never written
}

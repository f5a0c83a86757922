// How a data file that cannot be read is reported: a missing one by its
// kind (AssetFileNotFound), any other fault with the system's reason.
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetFile.h"
#include "engine/assets/JsonLimits.h"
#include "engine/assets/TypeRegistry.h"
#include "support/TempDir.h"

using namespace engine;

TEST(AssetDatabase, AMissingFileIsToldFromOtherFaultsByItsKind) {
  testsupport::TempDir dir;
  dir.Write("data/a.json", "{}");
  TypeRegistry types;
  AssetDatabase assets(dir.str(), types);
  struct Case {
    std::string path;
    bool missing;
    std::string reason;
  };
  const Case cases[] = {
      {"data/none.json", true, "file not found under " + dir.str()},
      {"none/none.json", true, "file not found under " + dir.str()},
      // A file where a folder should be is not a missing file.
      {"data/a.json/b.json", false, "cannot open the file: Not a directory"},
      {"data", false, "a folder, not a file"},
      {std::string("data/a.json\0x", 13), false, "an asset path holds no NUL character"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reason);
    try {
      assets.ReadJson(c.path);
      ADD_FAILURE() << "read";
    } catch (const AssetLoadException& e) {
      EXPECT_EQ(dynamic_cast<const AssetFileNotFound*>(&e) != nullptr, c.missing) << e.what();
      EXPECT_EQ(e.file(), c.path);
      EXPECT_EQ(e.reason(), c.reason);
    }
  }
  EXPECT_TRUE(assets.ReadJson("data/a.json").is_object());

  // Read directly, a NUL is refused before the system sees the path.
  try {
    ReadAssetFile(dir.str() + std::string("/data/a.json\0x", 14), "shown", kMaxDataFileBytes);
    ADD_FAILURE() << "read";
  } catch (const AssetLoadException& e) {
    EXPECT_EQ(e.file(), "shown");
    EXPECT_EQ(e.reason(), "the path holds a NUL character");
  }
}

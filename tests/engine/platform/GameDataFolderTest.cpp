#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/GameDataFolder.h"
#include "support/TempDir.h"

// An installed program finds share/antwall beside its bin/; a program of a
// build folder falls back to the source tree; with neither, the search
// names both places.
TEST(GameDataFolder, AnInstalledProgramLooksBesideItselfThenInTheSourceTree) {
  struct Case {
    const char* name;
    bool installed, sourceTree;
    const char* found;  // relative to the folder of the case; "" for none
  };
  const Case cases[] = {
      {"installed, with a source tree", true, true, "p/share/antwall"},
      {"installed only", true, false, "p/share/antwall"},
      {"a build folder", false, true, "src/assets"},
      {"neither", false, false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testsupport::TempDir dir;
    if (c.installed) dir.Write("p/share/antwall/project.json", "{}");
    if (c.sourceTree) dir.Write("src/assets/project.json", "{}");
    dir.Write("p/share/other/project.json", "{}");  // not where it looks
    const auto search = engine::FindGameDataFolder(dir.path() / "p/bin/antwall", dir.str() + "/src/assets");
    EXPECT_EQ(search.folder, *c.found ? (dir.path() / c.found).string() : "");
    if (!*c.found) {
      EXPECT_EQ(search.looked, (std::vector<std::string>{(dir.path() / "p/share/antwall").string(),
                                                         (dir.path() / "src/assets").string()}));
    }
  }
}

TEST(GameDataFolder, TheProgramKnowsItsOwnFile) {
  const auto self = engine::ProgramPath();
  ASSERT_FALSE(self.empty());
  EXPECT_TRUE(self.is_absolute());
  EXPECT_EQ(self.filename(), "engine_tests");
}

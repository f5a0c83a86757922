// The runner on a copy of the shipped assets with one file damaged: every
// file the scenes can reach is checked before the first frame, so each
// damage stops the start-up with exit 1 and one message naming the file,
// the JSON pointer and the reason.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "BuildSettings.h"
#include "support/RunAntwall.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

using testsupport::RunAntwall;
using testsupport::RunResult;

json Read(const fs::path& p) { return json::parse(std::ifstream(p)); }

// Erases the first component of the type, so the ones after it move down one place: the Wall at
// /root/components/7 of templates/wall.json is reported at 6 once the Rigidbody2D before it is
// gone. An object without the type, or without a component list, fails the test. FAIL returns from
// this function alone, so the caller still goes on to run the program.
void RemoveComponent(json& object, const std::string& type) {
  auto& list = object["components"];
  for (auto it = list.begin(); it != list.end(); ++it)
    if ((*it)["type"] == type) {
      // Erasing invalidates the loop's iterator, so the function has to leave here; a second
      // component of the same type would stay in the list.
      list.erase(it);
      return;
    }
  FAIL() << "no " << type << " to remove";
}

// One damaged file and the message it must cause. Exactly one of damage and text is set: a null
// damage becomes an empty std::function, which the loop tests to choose between editing the JSON
// and replacing the file.
struct Case {
  const char* what;
  const char* file;
  std::function<void(json&)> damage;  // edits the file's JSON...
  const char* text;                   // ...or replaces the file with this text
  const char* message;                // the start of the message after "antwall: "
};

}  // namespace

TEST(DamagedAssets, EachDamagedFileStopsTheStartUpWithFilePointerAndReason) {
  const std::vector<Case> cases = {
      {"a wall template without the body its Wall needs", "templates/wall.json",
       [](json& j) { RemoveComponent(j["root"], "Rigidbody2D"); }, nullptr,
       "templates/wall.json: /root/components/6: Wall on object \"Wall\" needs Rigidbody2D on the same "
       "object"},
      {"an insect template without its path agent", "insects/bigAnt.json",
       [](json& j) { RemoveComponent(j["root"], "PathAgent"); }, nullptr,
       "insects/bigAnt.json: /root/components/4: InsectManager on object \"BigAnt\" needs PathAgent on the "
       "same "
       "object"},
      {"a spawn line without its spline, in a world of the loop", "worlds/world16.json",
       [](json& j) { RemoveComponent(j["root"]["children"][17], "SplineComputer"); }, nullptr,
       "worlds/world16.json: /root/children/17/components/0: SpawnerLine on object \"World16/SpawnLine0\" "
       "needs "
       "SplineComputer on the same object"},
      {"an effect without its particle system", "effects/insectBlood.json",
       [](json& j) { RemoveComponent(j["root"], "ParticleSystem"); }, nullptr,
       "effects/insectBlood.json: /root/components/1: ParticleController on object \"InsectBloodFx\" needs "
       "ParticleSystem on the same object"},
      {"an effect the pool could not play", "effects/insectBlood.json",
       [](json& j) {
         // The case before this one leaves the controller in place and gets its message in the
         // effect's own file. With both components gone the expected message names another file
         // than the damaged one: the settings entry that refers to the effect.
         RemoveComponent(j["root"], "ParticleController");
         RemoveComponent(j["root"], "ParticleSystem");
       },
       nullptr,
       "settings/particles.json: /configs/0/template: the effect effects/insectBlood.json has neither a "
       "ParticleController nor a ParticleSystem on its root"},
      {"a missing world list", "settings/settings.json", [](json& j) { j["list"] = "worlds/none.json"; },
       nullptr, "settings/settings.json: /list: missing asset \"worlds/none.json\""},
      {"a missing wall material", "templates/wall.json",
       [](json& j) { j["root"]["components"][4]["material"] = "materials/none.json"; }, nullptr,
       "templates/wall.json: /root/components/4/material: missing asset \"materials/none.json\""},
      {"a missing drawing-zone profile", "worlds/world16.json",
       [](json& j) {
         // The damage and the expected pointer spell the same path, so a change to the layout of
         // this world has to be made in both.
         j["root"]["children"][0]["children"][1]["components"][2]["profile"] = "settings/none.json";
       },
       nullptr,
       "worlds/world16.json: /root/children/0/children/1/components/2/profile: missing asset "
       "\"settings/none.json\""},
      {"a missing sound file", "sounds/coins.json", [](json& j) { j["file"] = "sounds/none.wav"; }, nullptr,
       "sounds/coins.json: /file: \"sounds/none.wav\": file not found"},
      {"bad JSON in an insect template", "insects/bigAnt.json", nullptr, R"({"type": "Template", "root": {)",
       "insects/bigAnt.json: /: not valid JSON"},
      {"bad JSON in the wall material", "materials/wall.json", nullptr, "{\"type\": \"Material\",,}",
       "materials/wall.json: /: not valid JSON"},
      {"bad JSON in the last world's layout", "worlds/world16.json", nullptr, "[",
       "worlds/world16.json: /: not valid JSON"},
      {"an unknown field in the drawing-zone profile", "settings/drawingZones.json",
       [](json& j) { j["configs"][0]["colour"] = "#FFFFFF"; }, nullptr,
       "settings/drawingZones.json: /configs/0/colour: unknown field"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new folder for each case keeps the damages apart; on a shared copy an earlier one could
    // stop the start-up before the file under test is reached.
    testsupport::TempDir dir;
    fs::path assets = dir.path() / "assets";
    fs::copy(build_settings::kAssetsDir, assets, fs::copy_options::recursive);
    fs::path file = assets / c.file;
    if (c.damage) {
      json j = Read(file);
      c.damage(j);
      // The stream is a temporary, flushed and closed at the end of the statement, so the runner
      // finds the whole text. Writing the JSON back keeps the order of arrays, on which the
      // indexes in the expected pointers rest.
      std::ofstream(file) << j.dump(1);
    } else {
      std::ofstream(file) << c.text;
    }
    RunResult r = RunAntwall("--headless --frames 1 --assets " + assets.string() + " --data-dir " +
                             dir.str() + "/data");
    EXPECT_EQ(r.status, 1) << r.out;
    EXPECT_NE(r.out.find(std::string("antwall: ") + c.message), std::string::npos) << r.out;
    // A finished run prints "ran N frames", so the text must be absent. The search takes any "ran
    // ", so a message with a word ending in these letters would fail here too.
    EXPECT_EQ(r.out.find("ran "), std::string::npos) << "frames ran: " << r.out;
  }
}

namespace {

// Binary mode keeps each byte as it is, which the sound files need. A file that cannot be opened
// gives an empty string, not an error.
std::string ReadText(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Opening the stream empties the file first. A caller may still pass text made from the same file,
// as the sound cases do, because the argument is complete before this function starts.
void WriteText(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }

/// The shipped coin clip with its data chunk cut to `bytes` bytes, or only
/// claiming `claimed` bytes while holding what it holds.
std::string Wav(const fs::path& shipped, std::uint32_t bytes, std::uint32_t claimed) {
  std::string w = ReadText(shipped);
  // The first "data" is taken as the tag of the chunk, so the clip must contain it. After the tag
  // come four bytes of size and then the samples, hence the 8 in the next line: with bytes = 0 the
  // file ends right behind the size field. The minimum means the clip is only ever shortened,
  // never padded.
  const std::size_t at = w.find("data");
  w.resize(std::min(w.size(), at + 8 + bytes));
  // WAV sizes are little-endian, lowest byte first: a claim of 1 is written as 01 00 00 00, and
  // 0xffffffff as four ff bytes, the 4294967295 of the expected message.
  for (int i = 0; i < 4; ++i)
    w[at + 4 + static_cast<std::size_t>(i)] = static_cast<char>((claimed >> (8 * i)) & 0xff);
  return w;
}

// Here damage gets the copied assets folder instead of parsed JSON, so that a case can also edit
// images and sounds or put a folder, link or pipe where a file was.
struct KindCase {
  const char* what;
  std::function<void(const fs::path& assets)> damage;
  std::string message;  // after "antwall: "
};

/// The runner with a time limit, so a start-up that waits on a file fails the test instead of hanging it.
RunResult RunWithin(const std::string& args) {
  // KILL cannot be caught or ignored, so even a process blocked on a pipe ends after 60 seconds,
  // and the check for exit 1 then reports the case.
  return testsupport::RunShell("timeout -s KILL 60 " + std::string(ANTWALL_EXE) + " " + args);
}

}  // namespace

TEST(DamagedAssets, FileKindsAndDamagedImagesAndSoundsStopTheStartUpNamingTheFile) {
  const std::vector<KindCase> cases = {
      {"a gradient number beyond the float range",
       [](const fs::path& a) {
         std::string svg = ReadText(a / "art/arrow.svg");
         // The 6 is the length of the replaced text x2="0". If the picture no longer holds that
         // text, replace throws and the test fails instead of running on an undamaged file. 1e39
         // is past the largest float, about 3.4e38.
         svg.replace(svg.find("x2=\"0\""), 6, "x2=\"1e39\"");
         WriteText(a / "art/arrow.svg", svg);
       },
       "sprites/ui/arrow.json: /texture: \"art/arrow.svg\": the number 1e39 in \"x2\" is beyond 1000000"},
      {"an SVG of too many elements",
       [](const fs::path& a) {
         std::string svg = ReadText(a / "art/arrow.svg");
         std::string many;
         // 10001 added elements pass the limit of 10000 by themselves, however many the picture
         // already has.
         for (int i = 0; i < 10001; ++i) many += "<g/>";
         // Inserting before the last closing tag keeps the elements inside the root and the
         // document well formed, so their number is the sole fault.
         svg.insert(svg.rfind("</svg>"), many);
         WriteText(a / "art/arrow.svg", svg);
       },
       "sprites/ui/arrow.json: /texture: \"art/arrow.svg\": more than 10000 elements"},
      {"a folder in place of a sprite",
       [](const fs::path& a) {
         fs::remove(a / "art/arrow.svg");
         fs::create_directory(a / "art/arrow.svg");
       },
       "sprites/ui/arrow.json: /texture: \"art/arrow.svg\": a folder, not a file"},
      {"a sprite that is a link to an endless device",
       [](const fs::path& a) {
         fs::remove(a / "art/arrow.svg");
         // The device never reports an end of file, so a reader that went by content alone would
         // not finish; the message must come from the kind of file.
         fs::create_symlink("/dev/zero", a / "art/arrow.svg");
       },
       "sprites/ui/arrow.json: /texture: \"art/arrow.svg\": a device, not a file"},
      {"an over-large sprite",
       [](const fs::path& a) {
         std::string svg = ReadText(a / "art/arrow.svg");
         // The padding alone is 1048576 spaces plus 7 characters of comment marks, already over
         // the limit. A comment behind the root element is legal XML, so nothing but the size is
         // wrong.
         svg += "<!--" + std::string(1u << 20, ' ') + "-->";
         WriteText(a / "art/arrow.svg", svg);
       },
       "sprites/ui/arrow.json: /texture: \"art/arrow.svg\": file larger than 1048576 bytes"},
      {"a named pipe in place of the terms file",
       [](const fs::path& a) {
         fs::remove(a / "localization/terms.json");
         // Opening a pipe for reading normally waits for a writer, and none comes here; RunWithin
         // bounds that wait. The old file must be removed first, since mkfifo fails on a name in
         // use. A failed ASSERT leaves just this lambda.
         ASSERT_EQ(mkfifo((a / "localization/terms.json").c_str(), 0644), 0);
       },
       "localization/terms.json: /: a named pipe, not a file"},
      {"a named pipe in place of the boot scene",
       [](const fs::path& a) {
         fs::remove(a / "scenes/boot.json");
         ASSERT_EQ(mkfifo((a / "scenes/boot.json").c_str(), 0644), 0);
       },
       "scenes/boot.json: /: a named pipe, not a file"},
      {"an over-large data file",
       [](const fs::path& a) {
         // An object of blanks is valid JSON; at 1048577 spaces and two braces it is 3 bytes over
         // the limit, so the size must be the reason given.
         WriteText(a / "materials/wall.json", "{" + std::string((1u << 20) + 1, ' ') + "}");
       },
       "materials/wall.json: /: file larger than 1048576 bytes"},
      {"a sound without samples",
       [](const fs::path& a) { WriteText(a / "sounds/coins.wav", Wav(a / "sounds/coins.wav", 0, 0)); },
       "sounds/coins.json: /file: \"sounds/coins.wav\": the sound holds no samples"},
      {"a sound of one byte",
       [](const fs::path& a) { WriteText(a / "sounds/coins.wav", Wav(a / "sounds/coins.wav", 1, 1)); },
       "sounds/coins.json: /file: \"sounds/coins.wav\": the sound holds no samples"},
      {"a sound that claims 4 GiB",
       [](const fs::path& a) {
         // A cut at 1 GiB lies beyond the end of the clip, so all its bytes stay and only the
         // claim changes. The expected message stops before the real byte count and so does not
         // depend on the clip's length.
         WriteText(a / "sounds/coins.wav", Wav(a / "sounds/coins.wav", 1u << 30, 0xffffffffu));
       },
       "sounds/coins.json: /file: \"sounds/coins.wav\": the \"data\" chunk claims 4294967295 bytes, but the "
       "file "
       "holds "},
      {"a NUL inside a sound's path",
       [](const fs::path& a) {
         json j = Read(a / "sounds/coins.json");
         // The count of 17 takes in the NUL and the seven characters after it; without it the
         // string would end at "sounds/co".
         j["file"] = std::string("sounds/co\0ins.wav", 17);
         std::ofstream(a / "sounds/coins.json") << j.dump();
       },
       "sounds/coins.json: /file: \"sounds/co\\x00ins.wav\": an asset path holds no NUL character"},
      {"a wall template listing its Wall 65 times",
       [](const fs::path& a) {
         json j = Read(a / "templates/wall.json");
         auto& list = j["root"]["components"];
         json wall;
         for (const auto& c : list)
           if (c["type"] == "Wall") wall = c;
         // The copy was taken before the list grows, since push_back may move its elements. With
         // the original at index 7, the 64 copies start at 8, and the message is expected to name
         // that first repeat.
         for (int i = 0; i < 64; ++i) list.push_back(wall);
         std::ofstream(a / "templates/wall.json") << j.dump(1);
       },
       "templates/wall.json: /root/components/8: Wall listed again on object \"Wall\" (first at "
       "/root/components/7); "
       "an object holds one"},
  };
  for (const KindCase& c : cases) {
    SCOPED_TRACE(c.what);
    testsupport::TempDir dir;
    fs::path assets = dir.path() / "assets";
    fs::copy(build_settings::kAssetsDir, assets, fs::copy_options::recursive);
    c.damage(assets);
    RunResult r =
        RunWithin("--headless --frames 1 --assets " + assets.string() + " --data-dir " + dir.str() + "/data");
    EXPECT_EQ(r.status, 1) << r.out;
    EXPECT_NE(r.out.find("antwall: " + c.message), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("ran "), std::string::npos) << "frames ran: " << r.out;
  }
}

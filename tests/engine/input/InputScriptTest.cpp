/*
 * Tests timed input scripts, JSON arrays of events that are pushed into an input system once the
 * clock reaches their time. One test replays a file through the running engine and checks the
 * frame in which each report arrives. Another calls Feed by hand with chosen times and polls the
 * state after BeginFrame. The rest feed malformed files to the reader and check the file, JSON
 * pointer and reason in the exception, and check that key names convert both ways.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/AssetLoadException.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/time/Time.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

namespace {

using engine::InputScript;
using engine::InputSystem;

class InputScriptReplay : public testsupport::EngineFixture {};

TEST_F(InputScriptReplay, EventsReachReportsInTheFrameTheClockReachesTheirTime) {
  testsupport::TempDir dir;
  dir.Write("input.json", R"([
    {"t": 0.5, "type": "press", "x": 270, "y": 480},
    {"t": 0.6, "type": "move", "x": 300, "y": 500},
    {"t": 0.8, "type": "release"},
    {"t": 1.0, "type": "key", "key": "Escape", "down": true},
    {"t": 1.0, "type": "touch", "id": 2, "phase": "began", "x": 1, "y": 2},
    {"t": 1.1, "type": "touch", "id": 2, "phase": "cancelled", "x": 3, "y": 4}
  ])");
  InputSystem input;
  auto script = InputScript::FromFile((dir.path() / "input.json").string(), input);
  runtime().AddSystem(*script);  // before the input system: pushed and applied in one frame
  runtime().AddSystem(input);

  struct Seen {
    std::int64_t frame;
    std::string what;
    engine::Vector2 at;
  };
  std::vector<Seen> seen;
  auto frame = [] { return engine::Time::frameCount(); };
  auto s1 = input.OnLeftButtonPressed().Subscribe([&](engine::Vector2 p) {
    seen.push_back({frame(), "pressed", p});
  });
  auto s2 = input.OnLeftButtonReleased().Subscribe([&](engine::Vector2 p) {
    seen.push_back({frame(), "released", p});
  });
  auto s3 = input.OnTouchBegan().Subscribe([&](const engine::Touch& t) {
    seen.push_back({frame(), "began", t.position});
  });
  // A cancelled touch arrives as a held report with the phase Canceled and not as an ended one;
  // other held reports are left out of the list.
  auto s4 = input.OnTouchHeld().Subscribe([&](const engine::Touch& t) {
    if (t.phase == engine::TouchPhase::Canceled) seen.push_back({frame(), "canceled", t.position});
  });
  std::int64_t escapeFrame = -1;
  // The cap of 70 frames ends the loop even if the script never finishes; the last event is due at
  // frame 66.
  for (int i = 0; i < 70 && !script->Finished(); ++i) {
    Frames(1);
    // GetKeyDown is true for one frame only, so it is polled after each single frame and not once
    // at the end.
    if (input.GetKeyDown(engine::Key::Escape)) escapeFrame = frame();
  }
  // Two further frames would bring out a late or repeated report, which the exact count below
  // would catch.
  Frames(2);

  // 1/60 s frames: 0.5 s is frame 30, 0.8 s frame 48, 1.0 s frame 60, 1.1 s frame 66.
  ASSERT_EQ(seen.size(), 4u);
  EXPECT_EQ(seen[0].frame, 30);
  EXPECT_EQ(seen[0].what, "pressed");
  EXPECT_EQ(seen[0].at, engine::Vector2(270, 480));
  EXPECT_EQ(seen[1].frame, 48);
  EXPECT_EQ(seen[1].what, "released");
  EXPECT_EQ(seen[1].at, engine::Vector2(300, 500));  // the last pointer point
  EXPECT_EQ(seen[2].frame, 60);
  EXPECT_EQ(seen[2].what, "began");
  EXPECT_EQ(seen[3].frame, 66);
  EXPECT_EQ(seen[3].what, "canceled");
  EXPECT_EQ(escapeFrame, 60);
  EXPECT_TRUE(script->Finished());
  // Ends the subscriptions while the list and the lambda that their handlers refer to still exist.
  for (auto* s : {&s1, &s2, &s3, &s4}) s->Dispose();
}

TEST(InputScript, FeedPushesEverythingDueAndKeepsTheRest) {
  InputSystem input;
  InputScript script(input, InputScript::Parse(nlohmann::json::parse(R"([
    {"t": 0, "type": "press", "x": 1, "y": 1},
    {"t": 0.25, "type": "release", "x": 9, "y": 8}
  ])"),
                                               "inline"));
  // An event at time 0 is due as soon as the clock reads 0.
  script.Feed(0.0);
  input.BeginFrame();
  EXPECT_TRUE(input.GetMouseButtonDown());
  EXPECT_FALSE(script.Finished());
  // 0.2 is before 0.25, so the release stays queued and the button is still held.
  script.Feed(0.2);
  input.BeginFrame();
  EXPECT_TRUE(input.GetMouseButton());
  // A time equal to the clock counts as due, so the release goes out now and the script is
  // finished.
  script.Feed(0.25);
  input.BeginFrame();
  EXPECT_TRUE(input.GetMouseButtonUp());
  // This release carries its own point, which becomes the mouse position; the release in the
  // replay test has none and keeps the last one.
  EXPECT_EQ(input.mousePosition(), engine::Vector2(9, 8));
  EXPECT_TRUE(script.Finished());
}

// One malformed input and the error it must give. The pointer is a JSON pointer to the offending
// value, such as "/0/t" for the time of the first event. It is empty when the document as a whole
// is at fault, and names the event itself when a field is absent.
struct BadFile {
  const char* name;
  const char* text;
  const char* pointer;
  const char* reason;  // a part of the reason
};

// GoogleTest finds this by argument lookup and prints the case name in place of the raw bytes of
// the struct.
void PrintTo(const BadFile& c, std::ostream* os) { *os << c.name; }

class InputScriptErrors : public ::testing::TestWithParam<BadFile> {};

TEST_P(InputScriptErrors, NameFilePointerAndReason) {
  const BadFile& c = GetParam();
  testsupport::TempDir dir;
  dir.Write("bad.json", c.text);
  std::string path = (dir.path() / "bad.json").string();
  try {
    InputScript::ReadFile(path);
    // Reached only when nothing was thrown, so a reader that accepts the bad text fails the test.
    FAIL() << "no error";
  } catch (const engine::AssetLoadException& e) {
    EXPECT_EQ(e.file(), path);
    EXPECT_EQ(e.pointer(), c.pointer);
    EXPECT_NE(e.reason().find(c.reason), std::string::npos) << e.what();
  }
}

// Each case's name becomes part of its test name, so the names must be unique and hold just
// letters, digits or underscores. In TimeGoesBack the second event's 0.5 follows 1, so the pointer
// names index 1, the later event.
INSTANTIATE_TEST_SUITE_P(
    Files, InputScriptErrors,
    ::testing::Values(
        BadFile{"NotJson", "[{", "", "not valid JSON"},
        BadFile{"NotAnArray", R"({"t": 0})", "", "array of events"},
        BadFile{"EventNotObject", "[1]", "/0", "an event is an object"},
        BadFile{"MissingTime", R"([{"type": "press", "x": 1, "y": 1}])", "/0", "missing field \"t\""},
        BadFile{"NegativeTime", R"([{"t": -1, "type": "press", "x": 1, "y": 1}])", "/0/t", "negative"},
        BadFile{"TimeGoesBack",
                R"([{"t": 1, "type": "move", "x": 1, "y": 1}, {"t": 0.5, "type": "move", "x": 1, "y": 1}])",
                "/1/t", "must not decrease"},
        BadFile{"UnknownType", R"([{"t": 0, "type": "tap"}])", "/0/type", "unknown event type \"tap\""},
        BadFile{"UnknownField", R"([{"t": 0, "type": "move", "x": 1, "y": 1, "z": 0}])", "/0/z",
                "unknown field"},
        BadFile{"WrongKind", R"([{"t": 0, "type": "move", "x": "1", "y": 1}])", "/0/x", "expected a number"},
        BadFile{"ReleaseWithHalfAPoint", R"([{"t": 0, "type": "release", "x": 1}])", "/0",
                "missing field \"y\""},
        BadFile{"UnknownKey", R"([{"t": 0, "type": "key", "key": "Esc", "down": true}])", "/0/key",
                "unknown key \"Esc\""},
        BadFile{"KeyWithoutDown", R"([{"t": 0, "type": "key", "key": "A"}])", "/0", "missing field \"down\""},
        BadFile{"UnknownPhase", R"([{"t": 0, "type": "touch", "id": 1, "phase": "held", "x": 0, "y": 0}])",
                "/0/phase", "unknown touch phase"},
        BadFile{"FractionalFinger",
                R"([{"t": 0, "type": "touch", "id": 1.5, "phase": "began", "x": 0, "y": 0}])", "/0/id",
                "expected an integer"}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(InputScript, MissingFileNamesThePath) {
  testsupport::TempDir dir;
  std::string path = (dir.path() / "none.json").string();
  try {
    InputScript::ReadFile(path);
    FAIL() << "no error";
  } catch (const engine::AssetLoadException& e) {
    // A file that cannot be opened raises the same exception type as a malformed one, with the
    // path kept in file().
    EXPECT_EQ(e.file(), path);
    EXPECT_NE(e.reason().find("cannot open"), std::string::npos);
  }
}

TEST(Key, NamesRoundTrip) {
  // Starts at 1 and stops before Count, which serves as the end marker and is no key itself.
  for (int i = 1; i < static_cast<int>(engine::Key::Count); ++i) {
    auto k = static_cast<engine::Key>(i);
    EXPECT_EQ(engine::KeyFromName(engine::KeyName(k)), k) << engine::KeyName(k);
  }
  EXPECT_EQ(engine::KeyName(engine::Key::F12), "F12");
  EXPECT_EQ(engine::KeyName(engine::Key::Digit7), "Digit7");
  // "None" does not read back as a key, so a script cannot name it; the lookup is also
  // case-sensitive, as "escape" shows.
  EXPECT_FALSE(engine::KeyFromName("None").has_value());
  EXPECT_FALSE(engine::KeyFromName("escape").has_value());
}

}  // namespace

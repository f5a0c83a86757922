/*
 * Checks screen capture from the file name to the pixels, in a temporary working folder with an
 * offscreen 64 × 64 screen. Full-screen shots are followed over several frames, since overlays
 * must be hidden before the picture is taken and restored afterwards. Transparent captures of a
 * camera are written as PNG files, loaded again and sampled at chosen pixels. The colour
 * arithmetic and the file name are also tested alone, without a scene.
 */
#include <gmock/gmock.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <utility>

#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "services/capture/CaptureScreenshot.h"
#include "services/capture/ScreenShotTool.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

using namespace Quenvar::SDK;
using Quenvar::Sdk::ScreenshotKeyTrigger;
using Quenvar::Sdk::Tools::Screenshot::CaptureScreenshot;
using Quenvar::Sdk::Tools::Screenshot::TriggerScreenshot;
namespace fs = std::filesystem;

namespace {

/// Counts the screenshots that hid it.
class CountingOverlay : public HideOnScreenShot {
 public:
  int hidden = 0;
  // One hide is counted per shot; the call that shows the overlay again adds nothing.
  void SetVisibility(bool show) override { hidden += show ? 0 : 1; }
};

/// A project with a layer "Props"; an offscreen 64 × 64 screen; an
/// orthographic camera over the origin; the working folder is a fresh one
/// holding "ExternalAssets/Screenshots".
struct CaptureProject {
  testsupport::TempDir dir;
  CaptureProject() {
    dir.Write("project.json", R"({"scenes": [], "layers": {"Default": 0, "Props": 8}})");
    fs::create_directories(dir.path() / "work/ExternalAssets/Screenshots");
  }
};

// CaptureProject is the first base, so the folder and its project.json exist before EngineFixture
// is built over them. Bases are destroyed in reverse order, so the folder also outlasts the
// runtime.
class ScreenshotsTest : private CaptureProject, public testsupport::EngineFixture {
 protected:
  ScreenshotsTest()
      : CaptureProject(),
        EngineFixture(dir.str()),
        oldCwd(fs::current_path()),
        oldSize(engine::Screen::width(), engine::Screen::height()) {
    // Screenshot paths are relative, so the working folder decides where the files go.
    fs::current_path(dir.path() / "work");
    // Created after oldSize was read in the initialiser list, because creating it replaces the
    // global screen size.
    screen = std::make_unique<engine::RenderSystem>(64, 64);
    runtime().AddSystem(*screen);
    auto& go = scene().CreateObject("Camera");
    go.transform().setPosition({0, 0, -10});
    camera = &go.AddComponent<engine::Camera>();
    camera->orthographic = true;
    // The view is 2 units high over 64 pixels, or 32 pixels a unit. A sprite of size 1 at the
    // origin covers pixels 16 to 48, and one of 0.4 covers about 26 to 38.
    camera->orthographicSize = 1;
    camera->backgroundColor = {0, 0, 1, 1};
  }
  // The render system sets the screen's size for the whole program: later
  // tests expect the one they found.
  ~ScreenshotsTest() override {
    // Leaves the folder first: the body of the destructor runs before the base that owns the
    // temporary folder is destroyed.
    fs::current_path(oldCwd);
    engine::Screen::SetSize(oldSize.first, oldSize.second);
  }

  /// A square sprite of `color`, `size` wide, on `layer`.
  engine::SpriteRenderer& Square(engine::Color color, float size, const char* layer = "Default") {
    auto& go = scene().CreateObject("square");
    go.setLayer(runtime().project().NameToLayer(layer));
    auto& s = go.AddComponent<engine::SpriteRenderer>();
    s.color = color;
    s.size = {size, size};
    return s;
  }
  static int Shots() {
    int n = 0;
    for (auto& e : fs::directory_iterator("ExternalAssets/Screenshots")) n += e.path().extension() == ".png";
    return n;
  }

  fs::path oldCwd;
  std::pair<int, int> oldSize;
  std::unique_ptr<engine::RenderSystem> screen;
  engine::Camera* camera = nullptr;
};

}  // namespace

TEST(ScreenshotFileName, UsesTheLocalTimeToTheMillisecond) {
  std::tm t{};
  // std::tm counts years from 1900 and months from 0, so month 0 is the "01" of the expected name.
  t.tm_year = 2026 - 1900;
  t.tm_mon = 0;
  t.tm_mday = 2;
  t.tm_hour = 15;
  t.tm_min = 4;
  t.tm_sec = 5;
  // A negative value lets mktime work out daylight saving itself. Since mktime reads the fields as
  // local time, the expected text holds in any time zone.
  t.tm_isdst = -1;
  auto when = std::chrono::system_clock::from_time_t(std::mktime(&t)) + std::chrono::milliseconds(7);
  EXPECT_EQ(ScreenshotFileName(when), "ExternalAssets/Screenshots/capture_2026-01-02_15-04-05-007.png");
}

TEST_F(ScreenshotsTest, TakeHidesTheOverlaysCapturesAndShowsThemAgain) {
  auto& overlay = scene().CreateObject("overlay");
  overlay.AddComponent<HideOnScreenShotObject>();
  auto& faded = scene().CreateObject("faded");
  faded.AddComponent<engine::ui::CanvasGroup>().alpha = 0.6f;
  faded.AddComponent<HideOnScreenAlphaCanvas>();
  auto& bare = scene().CreateObject("bare");
  bare.AddComponent<HideOnScreenAlphaCanvas>();  // no group: ignored

  ScreenShotTool::Take();
  EXPECT_FALSE(overlay.activeSelf());
  EXPECT_EQ(faded.GetComponent<engine::ui::CanvasGroup>()->alpha, 0);
  // The capture waits some frames after hiding: no file after 4 frames, one after 6, with the
  // overlay still hidden. It is back by frame 11, at its earlier alpha.
  Frames(4);
  EXPECT_EQ(Shots(), 0);
  Frames(2);
  EXPECT_EQ(Shots(), 1);
  EXPECT_FALSE(overlay.activeSelf());
  Frames(5);
  EXPECT_TRUE(overlay.activeSelf());
  EXPECT_FLOAT_EQ(faded.GetComponent<engine::ui::CanvasGroup>()->alpha, 0.6f);
}

TEST_F(ScreenshotsTest, TakeWithoutOverlaysStillCaptures) {
  ScreenShotTool::Take();
  Frames(7);
  EXPECT_EQ(Shots(), 1);
}

TEST_F(ScreenshotsTest, HoldingTheKeyTakesOneShotPerPause) {
  auto& counter = scene().CreateObject("overlay").AddComponent<CountingOverlay>();
  auto& trigger = scene().CreateObject("trigger").AddComponent<ScreenshotKeyTrigger>();
  trigger.triggerKey = engine::Key::P;
  trigger.pauseTime = 1;
  // Called once the key and the pause are set, so that it sees these values.
  trigger.Awake();
  runtime().input().PushKey(engine::Key::P, true);
  // The key stays down for 210 frames. The further 20 frames after its release must not add a
  // shot.
  Frames(static_cast<int>(3.5 * 60));
  runtime().input().PushKey(engine::Key::P, false);
  Frames(20);
  EXPECT_EQ(counter.hidden, 3);  // files may share a name: the clock runs faster than real time here
}

// Over black a pixel shows c·a and over white c·a + (1 - a), so a = 1 - (white - black) and c =
// black / a. In the third row a = 1 - (0.75 - 0.25) = 0.5 and red is 0.25 / 0.5 = 0.5. In the
// first row a is 0, and the expected colour is plain zero, not the result of a division.
TEST(CaptureScreenshotMath, UnblendsTheTwoBackgrounds) {
  struct Case {
    engine::Color onBlack, onWhite, expected;
  };
  const Case cases[] = {
      {{0, 0, 0, 1}, {1, 1, 1, 1}, {0, 0, 0, 0}},                // nothing there
      {{1, 0, 0, 1}, {1, 0, 0, 1}, {1, 0, 0, 1}},                // opaque red
      {{0.25f, 0.1f, 0, 1}, {0.75f, 0.6f, 0.5f, 1}, {0.5f, 0.2f, 0, 0.5f}},
  };
  for (const Case& c : cases) {
    engine::Color got = CaptureScreenshot::Unblend(c.onBlack, c.onWhite);
    EXPECT_NEAR(got.r, c.expected.r, 1e-6);
    EXPECT_NEAR(got.g, c.expected.g, 1e-6);
    EXPECT_NEAR(got.b, c.expected.b, 1e-6);
    EXPECT_NEAR(got.a, c.expected.a, 1e-6);
  }
}

TEST_F(ScreenshotsTest, TransparentCapturesKeepPartialTransparency) {
  Square({1, 0, 0, 1}, 1);                // centre: opaque red
  Square({0, 1, 0, 0.5f}, 0.4f).sortingOrder = 1;  // middle of it: half green over red
  CaptureScreenshot::CaptureTransparentScreenshot(*camera, 64, 64, "two.png");
  CaptureScreenshot::SimpleCaptureTransparentScreenshot(*camera, 64, 64, "one.png");
  for (const char* file : {"two.png", "one.png"}) {
    auto png = engine::Sprite::LoadPng(file);
    ASSERT_NE(png, nullptr) << file;
    auto px = [&](int x, int y) {
      const auto& b = png->pixels();
      // Rows are stored from the top while y counts from the bottom, hence 63 - y. For (2, 2) the
      // index is (61 · 64 + 2) · 4 = 15624.
      std::size_t i = (static_cast<std::size_t>(63 - y) * 64 + static_cast<std::size_t>(x)) * 4;
      return engine::Color(b[i] / 255.f, b[i + 1] / 255.f, b[i + 2] / 255.f, b[i + 3] / 255.f);
    };
    EXPECT_NEAR(px(2, 2).a, 0, 0.02) << file;     // the camera's blue background is gone
    EXPECT_NEAR(px(20, 32).r, 1, 0.02) << file;   // red, opaque
    EXPECT_NEAR(px(20, 32).a, 1, 0.02) << file;
    EXPECT_NEAR(px(32, 32).g, 0.5, 0.03) << file;  // green over red, opaque
    EXPECT_NEAR(px(32, 32).a, 1, 0.02) << file;
  }
  // The screen was not touched: the next frame still clears with the camera's blue.
  Frames(1);
  EXPECT_NEAR(screen->ReadPixel(2, 2).b, 1, 0.02);
}

TEST_F(ScreenshotsTest, TriggerCapturesOneLayerAndKeepsTheMask) {
  Square({1, 0, 0, 1}, 1);
  Square({0, 1, 0, 1}, 0.4f, "Props").sortingOrder = 1;
  auto& trigger = scene().CreateObject("trigger").AddComponent<TriggerScreenshot>();
  trigger.layerName = "Props";
  trigger.useSimple = true;
  // The flag works as a request: the next frame takes the shot and clears it.
  trigger.capture = true;
  Frames(1);
  EXPECT_FALSE(trigger.capture);
  // "Props" is layer 8 in the project file, so the mask has only bit 8 set. It remains on the
  // camera after the capture, which the on-screen pixels below confirm.
  EXPECT_EQ(camera->cullingMask, 1u << 8);
  EXPECT_EQ(Shots(), 1);
  Frames(1);
  EXPECT_NEAR(screen->ReadPixel(20, 32).r, 0, 0.02);  // the red square is culled on screen too
  EXPECT_NEAR(screen->ReadPixel(32, 32).g, 1, 0.02);
}

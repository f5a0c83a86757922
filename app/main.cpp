// antwall: the game in a window, or headless with a virtual clock for
// tests, replays and benchmarks.
#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "BuildSettings.h"
#include "core/economy/IWallet.h"
#include "core/signal/ISignal.h"
#include "engine/audio/Audio.h"
#include "engine/log/Log.h"
#include "engine/loop/Runtime.h"
#include "engine/nav/Navigation.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/loc/Localization.h"
#include "engine/platform/Application.h"
#include "engine/platform/DataFolderLock.h"
#include "engine/platform/GameDataFolder.h"
#include "engine/platform/SaveHealth.h"
#include "engine/render/Canvas2D.h"
#include "engine/render/RenderSystem.h"
#include "engine/queries/Physics.h"
#include "engine/render/Window.h"
#include "engine/input/InputScript.h"
#include "engine/ui/UiRenderer.h"
#include "engine/scene/Scene.h"
#include "game/bootstrap/GameTypes.h"
#include "game/debug/EventLog.h"

namespace {

// Stated ranges of the numeric arguments: about 46 hours of frames.
constexpr long kMaxFrames = 10'000'000;
// At 60 frames a second this is 9,960,000 frames, just under kMaxFrames, so the conversion in Run
// stays in the range that --frames allows.
constexpr double kMaxSeconds = 166'000;

struct Args {
  bool headless = false;
  long frames = -1;
  double seconds = -1;
  std::string events;
  std::string input;
  std::vector<engine::InputScript::Event> inputEvents;
  std::string screenshot;
  std::string dataDir;
  std::string assets;  ///< empty: found by FindAssets
};

// The limits and the default of 600 are written out by hand here; change them together with
// kMaxFrames, kMaxSeconds and the fallback in Run.
const char* kUsage =
    "usage: antwall [--data-dir DIR] [--assets DIR]\n"
    "       antwall --headless [--frames N | --seconds S] [--input FILE] [--events FILE]\n"
    "               [--screenshot FILE] [--data-dir DIR] [--assets DIR]\n"
    "       antwall --help\n"
    "  N: a whole number of frames from 0 to 10000000 (default 600)\n"
    "  S: seconds from 0 to 166000, in decimal\n";

/// The whole text as a decimal number within [0, max]; nothing else.
std::optional<long> WholeNumber(const std::string& text, long max) {
  long n = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, n);
  // from_chars skips no leading spaces and takes no plus sign, and it reports overflow through ec.
  // Comparing ptr with end refuses trailing text: "12x" stops at the x.
  if (text.empty() || ec != std::errc() || ptr != end || n < 0 || n > max) return std::nullopt;
  return n;
}

/// The whole text as a finite decimal number within [0, max].
std::optional<double> DecimalNumber(const std::string& text, double max) {
  double d = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, d, std::chars_format::general);
  // from_chars also reads "inf" and "nan". A NaN would slip through both range comparisons, since
  // each is false for it, so isfinite has to be asked as well. Exponents are accepted: "1e3" is
  // 1000.
  if (text.empty() || ec != std::errc() || ptr != end || !std::isfinite(d) || d < 0 || d > max) return std::nullopt;
  return d;
}

std::optional<Args> Parse(int argc, char** argv) {
  Args a;
  std::set<std::string> seen;
  for (int i = 1; i < argc; ++i) {
    std::string f = argv[i];
    if (f == "--help" || f == "-h") return std::nullopt;
    if (!seen.insert(f).second) {
      std::fprintf(stderr, "antwall: %s given twice\n", f.c_str());
      return std::nullopt;
    }
    if (f == "--headless") {
      a.headless = true;
      continue;
    }
    static const std::set<std::string> kValued = {"--frames",     "--seconds",  "--events", "--input",
                                                  "--screenshot", "--data-dir", "--assets"};
    if (!kValued.count(f)) {
      std::fprintf(stderr, "antwall: unknown option %s\n", f.c_str());
      return std::nullopt;
    }
    if (i + 1 >= argc) {
      std::fprintf(stderr, "antwall: %s needs a value\n", f.c_str());
      return std::nullopt;
    }
    std::string v = argv[++i];
    if (f == "--frames") {
      auto n = WholeNumber(v, kMaxFrames);
      if (!n) {
        std::fprintf(stderr, "antwall: bad number for --frames: \"%s\" (a whole number from 0 to %ld)\n",
                     v.c_str(), kMaxFrames);
        return std::nullopt;
      }
      a.frames = *n;
    } else if (f == "--seconds") {
      auto d = DecimalNumber(v, kMaxSeconds);
      if (!d) {
        std::fprintf(stderr, "antwall: bad number for --seconds: \"%s\" (from 0 to %.0f)\n", v.c_str(),
                     kMaxSeconds);
        return std::nullopt;
      }
      a.seconds = *d;
    } else if (v.empty()) {
      std::fprintf(stderr, "antwall: %s needs a value\n", f.c_str());
      return std::nullopt;
    } else if (f == "--events") {
      a.events = v;
    } else if (f == "--input") {
      a.input = v;
    } else if (f == "--screenshot") {
      a.screenshot = v;
    } else if (f == "--data-dir") {
      a.dataDir = v;
    } else {
      a.assets = v;
    }
  }
  if (a.frames >= 0 && a.seconds >= 0) {
    std::fprintf(stderr, "antwall: give --frames or --seconds, not both\n");
    return std::nullopt;
  }
  if (!a.headless && (a.frames >= 0 || a.seconds >= 0 || !a.events.empty() || !a.input.empty() ||
                      !a.screenshot.empty())) {
    std::fprintf(stderr, "antwall: --frames, --seconds, --input, --events and --screenshot need --headless\n");
    return std::nullopt;
  }
  std::error_code ec;
  if (!a.assets.empty() &&
      !std::filesystem::is_regular_file(std::filesystem::path(a.assets) / "project.json", ec)) {
    std::fprintf(stderr, "antwall: --assets %s: no project.json in that folder\n", a.assets.c_str());
    return std::nullopt;
  }
  if (!a.input.empty()) {
    // A replay that cannot be read is a bad argument: refuse it before anything starts.
    try {
      a.inputEvents = engine::InputScript::ReadFile(a.input);
    } catch (const std::exception& e) {
      std::fprintf(stderr, "antwall: bad --input file: %s\n", e.what());
      return std::nullopt;
    }
  }
  return a;
}

/// The window's notice while progress cannot be saved: a dark band at the
/// top with one line of text, over everything else.
void DrawSaveNotice(engine::Canvas2D& canvas) {
  if (!engine::SaveHealth::Failing()) return;
  const std::string text = engine::Localization::Current().GetTranslation("ui_save_failed");
  const float size = std::max(12.f, static_cast<float>(canvas.height()) / 48.f);
  const engine::Vector2 extent = canvas.MeasureText(text, size);
  const float w = static_cast<float>(canvas.width()), h = static_cast<float>(canvas.height());
  const float band = extent.y + size * 0.6f;
  canvas.FillRect(engine::Rect{{0, h - band}, {w, h}}, engine::Color{0.55f, 0.08f, 0.08f, 0.85f});
  canvas.DrawText({(w - extent.x) / 2, h - band + size * 0.3f}, text, size, engine::Color::White());
}

/// The data folder without --assets: an installed program's, else the build's
/// source tree's; false, with the places named, when neither holds the data.
bool FindAssets(Args& args) {
  const engine::GameDataFolderSearch search =
      engine::FindGameDataFolder(engine::ProgramPath(), build_settings::kAssetsDir);
  if (!search.folder.empty()) {
    args.assets = search.folder;
    return true;
  }
  std::string places;
  for (const std::string& place : search.looked) places += (places.empty() ? "" : ", ") + place;
  std::fprintf(stderr,
               "antwall: no game data: none of %s holds project.json (--assets DIR names another folder)\n",
               places.c_str());
  return false;
}

int Run(const Args& args) {
  std::string dataDir = args.dataDir.empty() ? engine::Application::DefaultDataPath() : args.dataDir;
  std::filesystem::create_directories(dataDir);
  // One game per folder: two would overwrite each other's progress.
  engine::DataFolderLock folderLock(dataDir);
  engine::Application::setPersistentDataPath(dataDir);

  engine::Runtime::Options options;
  options.assetsRoot = args.assets;
  if (!args.headless) options.clock = std::make_unique<engine::RealClock>();
  engine::Runtime runtime(std::move(options));
  Quenvar::Game::RegisterGameTypes(runtime.types());
  // Agents add their steering forces, the 2D world steps with them, and the 3D
  // triggers then see where it put the bodies.
  engine::Navigation navigation(runtime);
  engine::Physics2D physics2d(runtime);
  engine::Physics queries(runtime);
  // Headless runs, and windows without a sound output, play on a silent device.
  std::unique_ptr<engine::audio::IAudioDevice> device;
  if (!args.headless) {
    std::string error;
    device = engine::audio::OpenSdlAudioDevice(&error);
    if (!device) engine::Log::Warning("no sound output: " + error);
  }
  if (!device) device = std::make_unique<engine::audio::SilentAudioDevice>();
  engine::audio::Audio audio(runtime, std::move(device));

  std::unique_ptr<Quenvar::Game::EventLog> events;
  if (!args.events.empty()) {
    events = std::make_unique<Quenvar::Game::EventLog>(args.events);
    events->AttachPlatform();
    runtime.AddSceneStartHook([&events](engine::Scene& scene) {
      if (auto* bus = scene.container().TryResolve<Quenvar::SDK::ISignal>()) events->AttachBus(*bus);
      if (auto* wallet = scene.container().TryResolve<Quenvar::SDK::IWallet>()) events->AttachWallet(*wallet);
    });
  }

  std::unique_ptr<engine::Window> window;
  std::unique_ptr<engine::RenderSystem> renderer;
  std::unique_ptr<engine::InputScript> script;
  if (!args.headless) {
    window = std::make_unique<engine::Window>(runtime, "Antwall", 540, 960);
    runtime.AddSystem(*window);
    renderer = std::make_unique<engine::RenderSystem>(*window);
  } else {
    if (!args.input.empty()) {
      script = std::make_unique<engine::InputScript>(runtime.input(), args.inputEvents);
      runtime.AddSystem(*script);
    }
    // Drawing costs time: headless runs draw only when a picture is asked for, and only its frame.
    if (!args.screenshot.empty()) renderer = std::make_unique<engine::RenderSystem>(540, 960);
  }
  std::unique_ptr<engine::ui::UiRenderer> ui;
  engine::rx::Disposable saveNotice;
  if (renderer) {
    runtime.AddSystem(*renderer);
    ui = std::make_unique<engine::ui::UiRenderer>(*renderer);
    if (window) saveNotice = renderer->AddOverlay(DrawSaveNotice);
  }

  // Every file the scenes can reach, before the first frame: a bad one stops here.
  runtime.CheckAssets();
  runtime.LoadSceneNow(0);

  if (args.headless) {
    long frames = args.frames >= 0 ? args.frames
                  : args.seconds >= 0 ? static_cast<long>(std::ceil(args.seconds * 60.0 - 1e-9))
                                      : 600;
    long i = 0;
    // Only the saved frame is drawn: the last one, or the one that asks to quit.
    if (renderer) renderer->SetDrawFilter([&] { return i == frames - 1 || runtime.QuitRequested(); });
    for (; i < frames && !runtime.QuitRequested(); ++i) runtime.RunFrame();
    if (renderer && i > 0 && !renderer->drewLastFrame()) {  // a quit asked for after the frame drew
      renderer->SetDrawFilter(nullptr);
      renderer->Render();
    }
    runtime.NotifyApplicationPause();
    // Files that cannot be written fail the run (exit 1 through main).
    if (renderer) renderer->SaveScreenshot(args.screenshot);
    if (events) events->Close();
    std::printf("ran %ld frames; scene \"%s\"\n", frames, runtime.ActiveScene().name().c_str());
    if (engine::SaveHealth::AnyFailed()) {
      std::fprintf(stderr,
                   "antwall: progress could not be saved during the run (the reason is logged above)\n");
      return 1;
    }
    return 0;
  }
  using clock = std::chrono::steady_clock;
  while (!runtime.QuitRequested()) {
    auto start = clock::now();
    runtime.RunFrame();
    // Vsync paces the frame; without it, keep to the target rate.
    int rate = runtime.targetFrameRate > 0 ? runtime.targetFrameRate : 60;
    auto budget = std::chrono::duration<double>(1.0 / rate);
    auto spent = clock::now() - start;
    if (spent < budget) std::this_thread::sleep_for(budget - spent);
  }
  runtime.NotifyApplicationPause();
  // Closed while saves fail: the progress since the last good save is lost.
  if (engine::SaveHealth::Failing()) {
    std::fprintf(stderr, "antwall: progress could not be saved before closing (the reason is logged above)\n");
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  auto args = Parse(argc, argv);
  if (!args) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  if (args->assets.empty() && !FindAssets(*args)) return 1;
  try {
    return Run(*args);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "antwall: %s\n", e.what());
    return 1;
  }
}

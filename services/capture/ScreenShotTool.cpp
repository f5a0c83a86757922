/*
 * Takes screenshots with marked overlays out of the picture. One call collects and hides the
 * overlays at once, then leaves two frame timers behind: the first names and requests the file,
 * the second restores the overlays. The key component only decides when to make that call, using a
 * countdown.
 */
#include "services/capture/ScreenShotTool.h"

#include <cstdio>
#include <ctime>
#include <memory>
#include <vector>

#include "engine/input/InputSystem.h"
#include "engine/log/Log.h"
#include "engine/loop/Runtime.h"
#include "engine/render/RenderSystem.h"
#include "engine/rx/Observables.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"

namespace Quenvar::SDK {

std::string ScreenshotFileName(std::chrono::system_clock::time_point when) {
  using namespace std::chrono;
  std::time_t t = system_clock::to_time_t(when);
  std::tm local{};
  localtime_r(&t, &local);
  auto ms = duration_cast<milliseconds>(when.time_since_epoch()).count() % 1000;
  // The remainder is negative for times before the epoch: -1 becomes 999, which keeps the field at
  // three digits.
  if (ms < 0) ms += 1000;
  char buf[96];
  std::snprintf(buf, sizeof buf, "ExternalAssets/Screenshots/capture_%04d-%02d-%02d_%02d-%02d-%02d-%03d.png",
                local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec,
                static_cast<int>(ms));
  return buf;
}

void HideOnScreenAlphaCanvas::Awake() {
  _canvasGroup = GetComponent<engine::ui::CanvasGroup>();
  if (_canvasGroup) _showAlpha = _canvasGroup->alpha;
}

void HideOnScreenAlphaCanvas::SetVisibility(bool show) {
  if (_canvasGroup) _canvasGroup->alpha = show ? _showAlpha : 0.f;
}

void HideOnScreenShotObject::SetVisibility(bool show) { gameObject().SetActive(show); }

void ScreenShotTool::Take() {
  // Handles, so an overlay destroyed meanwhile is skipped when showing again.
  auto hidden = std::make_shared<std::vector<engine::Handle<HideOnScreenShot>>>();
  auto& runtime = engine::Runtime::Current();
  // Overlays on inactive objects are left out, so showing the list again does not turn on
  // something that was off before the shot.
  if (runtime.HasActiveScene())
    for (engine::GameObject* go : runtime.ActiveScene().AllObjectsInHierarchyOrder())
      if (go->activeInHierarchy())
        for (HideOnScreenShot* h : go->GetComponents<HideOnScreenShot>()) hidden->emplace_back(h);
  // Hiding waits until the list is complete: deactivating a parent during the walk would make
  // overlays nested under it count as inactive and be missed.
  for (auto& h : *hidden)
    if (auto* c = h.get()) c->SetVisibility(false);

  engine::rx::Observables::TimerFrame(5).Subscribe([](engine::rx::Unit) {
    std::string file = ScreenshotFileName(std::chrono::system_clock::now());
    if (auto* screen = engine::RenderSystem::Current()) screen->RequestScreenshot(file);
    else engine::Log::Warning("no screen to capture for " + file);
  });
  // The callback shares ownership of the list, which keeps it alive after this method has
  // returned.
  engine::rx::Observables::TimerFrame(10).Subscribe([hidden](engine::rx::Unit) {
    for (auto& h : *hidden)
      if (auto* c = h.get()) c->SetVisibility(true);
  });
}

}  // namespace Quenvar::SDK

namespace Quenvar::Sdk {

void ScreenshotKeyTrigger::Update() {
  // Counts down whether or not the key is held, so after a long enough pause a press fires at
  // once. As the countdown starts at `pauseTime`, a key held from the start must wait that long
  // for its first shot.
  _time -= engine::Time::deltaTime();
  if (engine::Runtime::Current().input().GetKey(triggerKey) && _time < 0) {
    _time = pauseTime;
    ::Quenvar::SDK::ScreenShotTool::Take();
  }
}

}  // namespace Quenvar::Sdk

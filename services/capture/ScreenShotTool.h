#pragma once
#include <chrono>
#include <string>

#include "engine/assets/FieldVisitor.h"
#include "engine/input/Key.h"
#include "engine/scene/Component.h"

namespace engine::ui {
class CanvasGroup;
}

namespace Quenvar::SDK {

/// "ExternalAssets/Screenshots/capture_yyyy-MM-dd_HH-mm-ss-fff.png" for the
/// local date and time of `when`; the folder is not created.
std::string ScreenshotFileName(std::chrono::system_clock::time_point when);

/// An overlay hidden for the moment a screenshot is taken.
class HideOnScreenShot : public engine::Component {
 public:
  virtual void SetVisibility(bool show) = 0;
};

/// Hides through the canvas group on its object, back to the opacity it had
/// when created; does nothing without a group.
class HideOnScreenAlphaCanvas : public HideOnScreenShot {
 public:
  void Awake() override;
  void SetVisibility(bool show) override;

 private:
  engine::ui::CanvasGroup* _canvasGroup = nullptr;
  float _showAlpha = 1;
};

/// Hides by deactivating its own object.
class HideOnScreenShotObject : public HideOnScreenShot {
 public:
  void SetVisibility(bool show) override;
};

/// Screenshots of the running game with the marked overlays hidden.
class ScreenShotTool {
 public:
  ScreenShotTool() = delete;
  /// Hides every overlay on an active object now, asks for the screen five
  /// frames later and shows the same overlays again ten frames later.
  static void Take();
};

}  // namespace Quenvar::SDK

namespace Quenvar::Sdk {

/// Takes a screenshot every `pauseTime` seconds while `triggerKey` is held.
class ScreenshotKeyTrigger : public engine::Component {
 public:
  engine::Key triggerKey = engine::Key::F12;
  float pauseTime = 1;

  void Visit(engine::FieldVisitor& v) override {
    engine::Field(v, "triggerKey", triggerKey);
    engine::Field(v, "pauseTime", pauseTime);
  }
  void Awake() override { _time = pauseTime; }
  void Update() override;

 private:
  float _time = 0;
};

}  // namespace Quenvar::Sdk

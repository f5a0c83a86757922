/*
 * Keeps a panel's anchors matched to the usable part of the screen. Awake finds the panel, then
 * Refresh runs there and on every Update, reading the current area and calling ApplySafeArea only
 * when something differs from the remembered values.
 */
#include "kit/layout/SafeArea.h"

#include <string>

#include "engine/log/Log.h"
#include "engine/platform/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "kit/ui/NumberFormat.h"

namespace Quenvar::SDK::Tools {

namespace {

const SafeArea::SimRects* SimulatedRects(SafeArea::SimDevice device) {
  switch (device) {
    case SafeArea::SimDevice::iPhoneX:
      return &SafeArea::NSA_iPhoneX;
    case SafeArea::SimDevice::iPhoneXsMax:
      return &SafeArea::NSA_iPhoneXsMax;
    case SafeArea::SimDevice::Pixel3XL_LSL:
      return &SafeArea::NSA_Pixel3XL_LSL;
    case SafeArea::SimDevice::Pixel3XL_LSR:
      return &SafeArea::NSA_Pixel3XL_LSR;
    default:
      // Null tells GetSafeArea to keep the platform's own area.
      return nullptr;
  }
}

std::string Num(float v) { return NumberFormat::Format(v, NumberFormatType::Simple); }

}  // namespace

void SafeArea::Awake() {
  _panel = dynamic_cast<engine::RectTransform*>(&transform());
  if (!_panel) {
    engine::Log::Error("Cannot apply safe area - no RectTransform found on " + gameObject().name());
    engine::Destroy(gameObject());
    return;
  }
  Refresh();
}

engine::ScreenRect SafeArea::GetSafeArea() {
  engine::ScreenRect r = engine::Screen::safeArea();
  if (!engine::Application::isEditor()) return r;
  const SimRects* sim = SimulatedRects(Sim);
  if (!sim) return r;
  const float w = static_cast<float>(engine::Screen::width());
  const float h = static_cast<float>(engine::Screen::height());
  // A square screen counts as landscape. Fractions scale with the current screen: Pixel3XL_LSL on
  // 1000 x 2000 gives a height of about 1884.
  const engine::ScreenRect& f = engine::Screen::height() > engine::Screen::width() ? (*sim)[0] : (*sim)[1];
  return {f.x * w, f.y * h, f.width * w, f.height * h};
}

void SafeArea::Refresh() {
  // Stays null when Awake found no RectTransform.
  if (!_panel) return;
  engine::ScreenRect r = GetSafeArea();
  engine::Vector2Int size(engine::Screen::width(), engine::Screen::height());
  engine::ScreenOrientation orientation = engine::Screen::orientation();
  if (r != _lastSafeArea || size != _lastScreenSize || orientation != _lastOrientation) {
    _lastScreenSize = size;
    _lastOrientation = orientation;
    ApplySafeArea(r);
  }
}

void SafeArea::ApplySafeArea(engine::ScreenRect r) {
  // Remembered before the overrides below, because Refresh compares it with the unmodified area;
  // storing the adjusted one could make every frame look like a change.
  _lastSafeArea = r;
  const float w = static_cast<float>(engine::Screen::width());
  const float h = static_cast<float>(engine::Screen::height());
  // An axis that does not conform spans the full screen.
  if (!ConformX) {
    r.x = 0;
    r.width = w;
  }
  if (!ConformY) {
    r.y = 0;
    r.height = h;
  }
  // Anchors are fractions of the parent, so pixels are divided by the screen size: y = 100 and
  // height = 1800 on a 2000-pixel screen give 0.05 and 0.95.
  _panel->anchorMin = {r.x / w, r.y / h};
  _panel->anchorMax = {(r.x + r.width) / w, (r.y + r.height) / h};
  if (Logging)
    engine::Log::Info("New safe area applied to " + gameObject().name() + ": x=" + Num(r.x) +
                      ", y=" + Num(r.y) + ", w=" + Num(r.width) + ", h=" + Num(r.height) +
                      " on full extents w=" + std::to_string(engine::Screen::width()) +
                      ", h=" + std::to_string(engine::Screen::height()));
}

}  // namespace Quenvar::SDK::Tools

#pragma once
#include <memory>
#include <string>

#include "core/signal/Signal.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "support/EngineFixture.h"

namespace testsupport {

/// A scene with a bus bound and a canvas covering the 540 × 960 screen
/// (1080 × 1920 canvas units).
class UiFixture : public EngineFixture {
 protected:
  UiFixture() {
    scene().container().BindInstance<Quenvar::SDK::ISignal>(bus);
    canvas = &scene().CreateObject("Canvas", nullptr, true);
    canvas->AddComponent<engine::ui::Canvas>();
    engine::ui::EventSystem::Current().Reset();
  }
  /// A child rectangle of the canvas at (x, y) canvas units, w × h.
  engine::GameObject& Rect(const std::string& name, float x, float y, float w, float h,
                           engine::GameObject* parent = nullptr) {
    auto& go = scene().CreateObject(name, &(parent ? parent : canvas)->transform(), true);
    auto& rt = static_cast<engine::RectTransform&>(go.transform());
    rt.anchorMin = rt.anchorMax = {0, 0};
    rt.pivot = {0, 0};
    rt.sizeDelta = {w, h};
    rt.setAnchoredPosition({x, y});
    return go;
  }
  /// A click with the mouse at canvas units (x, y): press and release.
  void Click(float x, float y) {
    auto& es = engine::ui::EventSystem::Current();
    es.PointerDown(-1, {x / 2, y / 2});
    es.PointerUp(-1, {x / 2, y / 2});
  }
  template <class T>
  T& Inject(T& c) {
    scene().container().Inject(c);
    return c;
  }
  /// Advances the virtual clock by seconds (whole frames of 1/60 s).
  void Seconds(double s) { Frames(static_cast<int>(s * 60.0 + 0.5)); }

  Quenvar::SDK::Signal bus;
  engine::GameObject* canvas = nullptr;
};

}  // namespace testsupport

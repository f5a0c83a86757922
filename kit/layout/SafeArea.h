#pragma once
#include <array>
#include <cstdint>

#include "engine/assets/FieldVisitor.h"
#include "engine/math/Math.h"
#include "engine/render/Screen.h"
#include "engine/scene/Component.h"

namespace engine {
class RectTransform;
}

namespace Quenvar::SDK::Tools {

/// Fits its RectTransform's anchors to the screen's safe area, again
/// whenever the safe area, the screen size or the orientation changes.
/// Inside an editor it can simulate the cut-outs of a few devices (`Sim`).
class SafeArea : public engine::Component {
 public:
  enum class SimDevice : std::int32_t {
    None = 0,
    iPhoneX = 1,
    iPhoneXsMax = 2,
    Pixel3XL_LSL = 3,
    Pixel3XL_LSR = 4
  };

  /// The device simulated inside an editor; ignored elsewhere.
  static inline SimDevice Sim = SimDevice::None;

  /// Safe areas as fractions of the screen (x, y, width, height): portrait
  /// first, then landscape.
  using SimRects = std::array<engine::ScreenRect, 2>;
  static constexpr SimRects NSA_iPhoneX = {
      {{0.f, 0.0418719f, 1.f, 0.9039409f}, {0.0541872f, 0.056f, 0.8916256f, 0.944f}}};
  static constexpr SimRects NSA_iPhoneXsMax = {
      {{0.f, 0.0379464f, 1.f, 0.9129464f}, {0.0491071f, 0.0507246f, 0.9017857f, 0.9492754f}}};
  static constexpr SimRects NSA_Pixel3XL_LSL = {{{0.f, 0.f, 1.f, 0.9422297f}, {0.f, 0.f, 0.9422297f, 1.f}}};
  static constexpr SimRects NSA_Pixel3XL_LSR = {
      {{0.f, 0.f, 1.f, 0.9422297f}, {0.0577703f, 0.f, 0.9422297f, 1.f}}};

  bool ConformX = true;
  bool ConformY = true;
  bool Logging = false;

  void Visit(engine::FieldVisitor& v) override {
    engine::Field(v, "ConformX", ConformX);
    engine::Field(v, "ConformY", ConformY);
    engine::Field(v, "Logging", Logging);
  }
  /// Takes the RectTransform (without one: logs an error, destroys its
  /// object) and applies the safe area.
  void Awake() override;
  void Update() override { Refresh(); }

  engine::RectTransform* Panel() const { return _panel; }
  engine::ScreenRect LastSafeArea() const { return _lastSafeArea; }

  /// The safe area in screen pixels: the platform's, or inside an editor
  /// with `Sim` set, the simulated device's.
  static engine::ScreenRect GetSafeArea();

 private:
  void Refresh();
  void ApplySafeArea(engine::ScreenRect r);

  engine::RectTransform* _panel = nullptr;
  engine::ScreenRect _lastSafeArea{0, 0, 0, 0};
  engine::Vector2Int _lastScreenSize{0, 0};
  engine::ScreenOrientation _lastOrientation = engine::ScreenOrientation::AutoRotation;
};

}  // namespace Quenvar::SDK::Tools

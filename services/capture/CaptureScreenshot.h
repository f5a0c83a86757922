#pragma once
#include <string>

#include "engine/assets/FieldVisitor.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class Camera;
struct PixelImage;
}  // namespace engine

namespace Quenvar::Sdk::Tools::Screenshot {

/// Renders one camera into a PNG with a transparent background.
class CaptureScreenshot {
 public:
  CaptureScreenshot() = delete;
  /// Two renders, on opaque black and on opaque white; the difference of the
  /// red channels gives each pixel's alpha, so partial transparency is right.
  static void CaptureTransparentScreenshot(const engine::Camera& cam, int width, int height,
                                           const std::string& screengrabfile_path);
  /// One render on a transparent background.
  static void SimpleCaptureTransparentScreenshot(const engine::Camera& cam, int width, int height,
                                                 const std::string& screengrabfile_path);
  /// The pixel seen as `onBlack` over black and `onWhite` over white.
  static engine::Color Unblend(engine::Color onBlack, engine::Color onWhite);
  /// Both pictures combined pixel by pixel with `Unblend`.
  static engine::PixelImage Unblend(const engine::PixelImage& onBlack, const engine::PixelImage& onWhite);
};

/// Captures the main camera, showing one layer only, when `capture` is ticked.
class TriggerScreenshot : public engine::Component {
 public:
  bool useSimple = false;
  std::string layerName;
  bool capture = false;

  void Visit(engine::FieldVisitor& v) override {
    engine::Field(v, "useSimple", useSimple);
    engine::Field(v, "layerName", layerName);
    engine::Field(v, "capture", capture);
  }
  void Update() override;
};

}  // namespace Quenvar::Sdk::Tools::Screenshot

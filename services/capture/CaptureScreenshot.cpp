/*
 * Turns a camera's view into a PNG with alpha, either from one render on a clear background or by
 * comparing two renders on opaque ones. The component polls its `capture` flag each frame, narrows
 * the main camera to one layer and passes it to one of the two static captures at screen size. All
 * rendering goes through one accessor that throws when there is no render system.
 */
#include "services/capture/CaptureScreenshot.h"

#include <chrono>

#include "engine/Exceptions.h"
#include "engine/loop/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "services/capture/ScreenShotTool.h"

namespace Quenvar::Sdk::Tools::Screenshot {

namespace {
engine::RenderSystem& Screen() {
  auto* r = engine::RenderSystem::Current();
  if (!r) throw engine::InvalidOperationException("a camera capture needs a render system; this run draws nothing");
  return *r;
}
}  // namespace

// A colour c with opacity a shows as a*c over black and a*c + (1 - a) over white, so black minus
// white plus 1 gives a. Half-opaque red reads 0.5 and 1 in the red channel: alpha is 0.5 and red
// is 0.5 / 0.5 = 1.
engine::Color CaptureScreenshot::Unblend(engine::Color b, engine::Color w) {
  float alpha = b.r - w.r + 1.f;
  // A fully clear pixel reads 0 over black and 1 over white; returning here avoids dividing by
  // zero.
  if (alpha == 0.f) return {0, 0, 0, 0};
  return {b.r / alpha, b.g / alpha, b.b / alpha, alpha};
}

// Both pictures must have the same size, as the loops take their bounds from `onBlack` alone.
engine::PixelImage CaptureScreenshot::Unblend(const engine::PixelImage& onBlack, const engine::PixelImage& onWhite) {
  engine::PixelImage out{onBlack.width, onBlack.height, {}};
  out.pixels.resize(onBlack.pixels.size());
  for (int y = 0; y < out.height; ++y)
    for (int x = 0; x < out.width; ++x) out.at(x, y) = Unblend(onBlack.at(x, y), onWhite.at(x, y));
  return out;
}

void CaptureScreenshot::CaptureTransparentScreenshot(const engine::Camera& cam, int width, int height,
                                                     const std::string& path) {
  auto& screen = Screen();
  engine::PixelImage onBlack = screen.RenderCamera(cam, width, height, {0, 0, 0, 1});
  engine::PixelImage onWhite = screen.RenderCamera(cam, width, height, {1, 1, 1, 1});
  Unblend(onBlack, onWhite).SavePng(path);
}

void CaptureScreenshot::SimpleCaptureTransparentScreenshot(const engine::Camera& cam, int width, int height,
                                                           const std::string& path) {
  Screen().RenderCamera(cam, width, height, {0, 0, 0, 0}).SavePng(path);
}

void TriggerScreenshot::Update() {
  if (!capture) return;
  // Cleared before anything below can throw, so a failed capture is not tried again every frame.
  capture = false;
  engine::Camera* cam = engine::Camera::main();
  if (!cam) throw engine::NullReferenceException("a screenshot needs a main camera");
  int layer = engine::Runtime::Current().project().NameToLayer(layerName);
  // One bit per layer: layer 5 gives mask 32. A negative index gives mask 0, which selects no
  // layer.
  cam->cullingMask = layer < 0 ? 0u : 1u << layer;  // stays so after the capture
  std::string file = ::Quenvar::SDK::ScreenshotFileName(std::chrono::system_clock::now());
  int w = engine::Screen::width(), h = engine::Screen::height();
  if (useSimple) CaptureScreenshot::SimpleCaptureTransparentScreenshot(*cam, w, h, file);
  else CaptureScreenshot::CaptureTransparentScreenshot(*cam, w, h, file);
}

}  // namespace Quenvar::Sdk::Tools::Screenshot

#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/loop/Runtime.h"
#include "engine/math/Math.h"
#include "engine/render/Canvas2D.h"
#include "engine/rx/Disposable.h"

namespace engine {

class Window;

/// Draws each frame in Render(): clears with the main camera's background
/// (black without a camera), draws every enabled renderer on an active
/// object through the main camera (lower `sortingOrder` first, then far
/// before near), runs the overlays in the order they were added, then
/// presents. Draws into a window, or into an offscreen software surface that
/// needs no display. The current target's size is published to `Screen`.
class RenderSystem final : public IEngineSystem {
 public:
  /// Draws into the window's renderer; the window must outlive this system.
  explicit RenderSystem(Window& window);
  /// Draws into an offscreen surface of the given size (headless runs, tests).
  /// Throws SystemException with the backend's reason on failure.
  RenderSystem(int width, int height);
  ~RenderSystem() override;
  RenderSystem(const RenderSystem&) = delete;
  RenderSystem& operator=(const RenderSystem&) = delete;

  void Render() override;

  int width() const { return width_; }
  int height() const { return height_; }

  /// Adds a 2D pass drawn after the scene each frame, until the returned
  /// handle is disposed. An exception it throws is logged; the frame goes on.
  rx::Disposable AddOverlay(std::function<void(Canvas2D&)> draw);

  /// The colour of the last drawn frame at screen pixel (x, y), y up.
  /// Throws ArgumentOutOfRangeException outside the target.
  Color ReadPixel(int x, int y) const;
  /// Writes the last drawn frame as a PNG file; throws SystemException with
  /// the reason when it cannot.
  void SaveScreenshot(const std::string& path) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  int width_ = 0, height_ = 0;
};

}  // namespace engine

#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/loop/Runtime.h"
#include "engine/math/Math.h"
#include "engine/render/Canvas2D.h"
#include "engine/rx/Disposable.h"

namespace engine {

class Camera;
class Window;

/// A picture read back from a render target: rows from the bottom (y up),
/// colours in [0, 1].
struct PixelImage {
  int width = 0, height = 0;
  std::vector<Color> pixels;
  Color& at(int x, int y) { return pixels[static_cast<std::size_t>(y * width + x)]; }
  const Color& at(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
  /// Writes the picture as an RGBA PNG; throws SystemException with the reason.
  void SavePng(const std::string& path) const;
};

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
  /// How an offscreen target is drawn: by the engine's own loops, or through
  /// SDL's renderer as a window with a GPU draws (to compare the two).
  enum class Drawing { EngineLoops, SdlRenderer };
  /// Draws into an offscreen surface of the given size (headless runs, tests).
  /// Throws SystemException with the backend's reason on failure.
  RenderSystem(int width, int height, Drawing drawing = Drawing::EngineLoops);
  ~RenderSystem() override;
  RenderSystem(const RenderSystem&) = delete;
  RenderSystem& operator=(const RenderSystem&) = delete;

  void Render() override;

  /// Draws a frame only when `wanted` says so at its render (or when a
  /// screenshot is asked for it); other frames cost nothing. Null draws
  /// every frame. Drawing changes no game state, so a run that saves one
  /// picture draws that frame alone.
  void SetDrawFilter(std::function<bool()> wanted) { drawFilter_ = std::move(wanted); }
  /// Whether the target shows the last frame (drawn, or the same as the one shown).
  bool drewLastFrame() const { return drewLast_; }
  /// Frames drawn and presented so far. A frame that would draw exactly
  /// what the one on the target drew (the same draws, overlays, background
  /// and size) shows the same picture: it is neither drawn nor presented.
  std::uint64_t drawnFrames() const { return drawnFrames_; }
  /// Texts rasterised so far: each (size, text) once while it stays in the
  /// cache. A text drawn for the first time costs SDL_ttf's allocations.
  std::uint64_t textImagesMade() const;

  /// The most threads the offscreen loops draw a large target with (at
  /// least 1; 4 at the start). Each thread draws its own band of rows, so the
  /// picture is the same whatever the number.
  void SetDrawingThreads(int threads);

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
  /// Asks for the frame being made to be written to `path` once drawn; a
  /// write that fails is logged. Requests are kept in order.
  void RequestScreenshot(std::string path);

  /// Renders the scene through `camera` alone into a width × height target
  /// cleared with `background` (alpha kept), without overlays, and reads it
  /// back. The frame on screen is not touched.
  PixelImage RenderCamera(const Camera& camera, int width, int height, Color background);

  /// The render system made last and still alive, or null (headless runs
  /// that draw nothing).
  static RenderSystem* Current() { return current_; }

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  RenderSystem* previous_ = nullptr;
  static inline RenderSystem* current_ = nullptr;
  int width_ = 0, height_ = 0;
  std::function<bool()> drawFilter_;
  bool drewLast_ = false;
  std::uint64_t drawnFrames_ = 0;
};

}  // namespace engine

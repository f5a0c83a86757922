#pragma once
#include <memory>
#include <string>

#include "engine/loop/Runtime.h"
#include "engine/render/Letterbox.h"

namespace engine {

/// The desktop window: opens it with its vsync renderer and pumps its events
/// into the runtime (quit, focus loss). It opens at `width` × `height`, or at
/// the largest size of that aspect that fits the display's usable area, and
/// can be resized: the drawing area stays of that aspect, centred, with
/// bars beside it, and mouse and finger points are mapped through the same
/// fit (screen points of the drawing area, (0, 0) at its bottom left).
/// Drawing and presenting belong to a `RenderSystem` made over this window.
class Window final : public IEngineSystem {
 public:
  /// Throws SystemException with the platform's reason when no window can open.
  Window(Runtime& runtime, const std::string& title, int width, int height);
  ~Window() override;
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  void BeginFrame() override;

  /// The aspect the drawing area keeps (the size asked for at opening).
  int width() const { return width_; }
  int height() const { return height_; }
  /// The drawing area in the renderer's output pixels, from its top left:
  /// the largest rectangle of the window's aspect that fits it now.
  PixelRect drawingArea() const;

  /// Engine-internal: the backend handles (see WindowImpl.h).
  struct Impl;
  Impl& impl() const { return *impl_; }

 private:
  std::unique_ptr<Impl> impl_;
  Runtime& runtime_;
  int width_, height_;
};

}  // namespace engine

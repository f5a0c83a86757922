#pragma once
#include <memory>
#include <string>

#include "engine/loop/Runtime.h"

namespace engine {

/// The desktop window: opens it with its vsync renderer and pumps its events
/// into the runtime (quit, focus loss). Drawing and presenting belong to a
/// `RenderSystem` made over this window.
class Window final : public IEngineSystem {
 public:
  /// Throws SystemException with the platform's reason when no window can open.
  Window(Runtime& runtime, const std::string& title, int width, int height);
  ~Window() override;
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  void BeginFrame() override;

  int width() const { return width_; }
  int height() const { return height_; }

  /// Engine-internal: the backend handles (see WindowImpl.h).
  struct Impl;
  Impl& impl() const { return *impl_; }

 private:
  std::unique_ptr<Impl> impl_;
  Runtime& runtime_;
  int width_, height_;
};

}  // namespace engine

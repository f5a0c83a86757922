#pragma once
#include <memory>
#include <string>

#include "engine/loop/Runtime.h"
#include "engine/math/Math.h"

namespace engine {

/// The desktop window: opens it, pumps its events into the runtime (quit,
/// focus loss) and presents each frame with vsync.
class Window final : public IEngineSystem {
 public:
  /// Throws SystemException with the platform's reason when no window can open.
  Window(Runtime& runtime, const std::string& title, int width, int height);
  ~Window() override;
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  void BeginFrame() override;
  void Render() override;

  int width() const { return width_; }
  int height() const { return height_; }
  /// Colour the frame is cleared with before anything draws.
  Color clearColor{0.12f, 0.14f, 0.12f, 1};

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  Runtime& runtime_;
  int width_, height_;
};

}  // namespace engine

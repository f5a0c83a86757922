#pragma once

namespace engine::inject {

/// A factory the container hands out: each `Create` makes a new R from the
/// arguments. Implementations usually hold the container and copy
/// templates through it, so what they make is injected like scene objects.
template <class R, class... Args>
class IFactory {
 public:
  virtual ~IFactory() = default;
  /// A new R; the caller owns what it gets (destroys a scene object with `engine::Destroy`).
  virtual R Create(Args... args) = 0;
};

}  // namespace engine::inject

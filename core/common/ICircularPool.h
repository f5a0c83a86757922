#pragma once

namespace engine {
class Template;
}

namespace Quenvar::SDK::CircularPool {

/// A ring of pre-built items handed out in turn, never waiting for one to
/// come back.
template <class T>
class ICircularPool {
 public:
  virtual ~ICircularPool() = default;
  /// The next item of the ring, reset; it may still be in use by whoever took it last.
  virtual T& Get() = 0;
  /// Resets every item; the next `Get` starts the ring again.
  virtual void Reset() = 0;
  /// Destroys every item and builds the same number again from `template_`.
  virtual void Replace(const engine::Template& template_) = 0;
};

}  // namespace Quenvar::SDK::CircularPool

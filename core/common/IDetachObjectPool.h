#pragma once

namespace engine {
class GameObject;
}

namespace Quenvar::SDK {

/// Collects objects taken out of their hierarchy, to destroy them together.
class IDetachObjectPool {
 public:
  virtual ~IDetachObjectPool() = default;
  /// Moves `object` to the scene root (world position, rotation and scale
  /// kept) and remembers it.
  virtual void Detach(engine::GameObject& object) = 0;
  /// Destroys every remembered object still alive, in the order detached,
  /// and forgets them.
  virtual void Reset() = 0;
};

}  // namespace Quenvar::SDK

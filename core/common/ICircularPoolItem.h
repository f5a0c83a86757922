#pragma once

namespace engine {
class GameObject;
}

namespace Quenvar::SDK::CircularPool {

/// What a circular pool needs of the components it holds. A component
/// implements `gameObject()` by returning its own object.
class ICircularPoolItem {
 public:
  virtual ~ICircularPoolItem() = default;
  /// Called once, right after the pool made the item.
  virtual void CircularInit() = 0;
  /// Called each time the pool hands the item out, and by the pool's `Reset`.
  virtual void CircularReset() = 0;
  /// The item's scene object (what `Replace` destroys).
  virtual engine::GameObject& gameObject() const = 0;
};

}  // namespace Quenvar::SDK::CircularPool

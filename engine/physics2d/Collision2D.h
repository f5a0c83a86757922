#pragma once

namespace engine {

class Collider2D;
class GameObject;
class Rigidbody2D;

/// What a collision-enter call tells one side about a solid contact that
/// began in the last 2D step. Valid only during the call.
struct Collision2D {
  Collider2D* collider = nullptr;       ///< the other side's collider
  Collider2D* otherCollider = nullptr;  ///< the receiving side's own collider
  Rigidbody2D* rigidbody = nullptr;     ///< the other side's body; null for a static collider

  /// The other side's object.
  GameObject& gameObject() const;
};

}  // namespace engine

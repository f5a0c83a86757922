#pragma once
#include <span>

#include "engine/math/Bounds.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class Physics2D;
class Rigidbody2D;
namespace detail {
struct Body2D;

/// Receives a collider's shapes in the local space of the collider's object.
class ShapeSink2D {
 public:
  virtual ~ShapeSink2D() = default;
  virtual void Circle(Vector2 center, float radius) = 0;
  /// A convex polygon, counter-clockwise.
  virtual void Polygon(std::span<const Vector2> points) = 0;
  virtual void Edge(Vector2 a, Vector2 b) = 0;
};
}  // namespace detail

/// Base of the 2D colliders. While enabled on an active object the collider
/// is in the 2D world: attached to the nearest simulated Rigidbody2D on its
/// object or a parent, or else to a static body of its own that follows its
/// transform. Its shape takes the object's world pose and scale at the time
/// it is attached (again whenever a shape field changes). Which layers touch
/// comes from the project's collision matrix, by the object's layer.
class Collider2D : public Component {
 public:
  ~Collider2D() override;

  /// A sensor: overlaps give trigger-enter calls and push nothing.
  bool isTrigger() const { return isTrigger_; }
  void setIsTrigger(bool value);
  /// Shift of the shape from the object's origin, in local units.
  Vector2 offset() const { return offset_; }
  void setOffset(Vector2 value);

  /// World-space axis-aligned box around the shape at the transform's
  /// current pose (z: the object's depth, zero size).
  Bounds bounds() const;
  /// The body the collider is attached to; null when static or not in the world.
  Rigidbody2D* attachedRigidbody() const;

  void Visit(FieldVisitor& v) override;
  void OnEnable() override;
  void OnDisable() override;

  /// Internal: emits the shape in local space. Throws ArgumentException for a
  /// shape that cannot be simulated.
  virtual void EmitShapes(detail::ShapeSink2D& sink) const = 0;

 protected:
  Collider2D() = default;
  /// Re-creates the shape in the world after a field change.
  void Rebuild();

 private:
  friend class Physics2D;
  bool isTrigger_ = false;
  Vector2 offset_{0, 0};
  detail::Body2D* body_ = nullptr;  // owned by Physics2D while attached
};

}  // namespace engine

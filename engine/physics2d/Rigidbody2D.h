#pragma once
#include <cstdint>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class Physics2D;
namespace detail {
struct Body2D;
}

/// How a 2D body moves: pushed by forces and contacts, moved only by its
/// velocity or by code, or not at all.
enum class RigidbodyType2D : std::int32_t { Dynamic = 0, Kinematic = 1, Static = 2 };

/// A 2D body on the ground plane: (x, y) of its object, rotation about z.
/// Simulated while enabled on an active object. Before each step a body
/// whose transform was moved by code takes the new pose; after the step the
/// transform gets the body's pose (z and the tilt about x and y are kept).
/// Colliders on the object and on children without a nearer body attach to it.
/// Values set while the body is not simulated are kept and used when it is.
class Rigidbody2D final : public Component {
 public:
  ~Rigidbody2D() override;

  RigidbodyType2D bodyType() const { return bodyType_; }
  /// Switches at once, keeping velocity (a static body stops).
  void setBodyType(RigidbodyType2D type);
  /// Mass of a dynamic body; the shapes' inertia follows it.
  float mass() const { return mass_; }
  /// Throws ArgumentOutOfRangeException for a negative or NaN mass; masses
  /// below 0.0001 become 0.0001, so the body always has one.
  void setMass(float mass);
  /// World units per second.
  Vector2 velocity() const;
  void setVelocity(Vector2 v);
  /// Degrees per second, counter-clockwise about z.
  float angularVelocity() const;
  void setAngularVelocity(float degreesPerSecond);
  /// Linear damping per second; throws ArgumentOutOfRangeException when negative.
  float drag() const { return drag_; }
  void setDrag(float value);
  /// Angular damping per second; throws ArgumentOutOfRangeException when negative.
  float angularDrag() const { return angularDrag_; }
  void setAngularDrag(float value);
  /// While set, contacts and forces never turn the body (nor do angular
  /// velocities): it only slides.
  bool freezeRotation() const { return freezeRotation_; }
  void setFreezeRotation(bool value);
  /// The body's world (x, y); the transform's when not simulated.
  Vector2 position() const;
  /// The body's angle about z in degrees.
  float rotation() const;
  /// Adds a force (mass × world units / s²) applied over the next step.
  /// No effect while the body is not simulated.
  void AddForce(Vector2 force);
  /// Whether the body is in a 2D world now.
  bool isSimulated() const { return body_ != nullptr; }

  void Visit(FieldVisitor& v) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Physics2D;
  RigidbodyType2D bodyType_ = RigidbodyType2D::Dynamic;
  float mass_ = 1.f;
  float drag_ = 0.f;
  float angularDrag_ = 0.05f;
  Vector2 velocity_{0, 0};
  float angularVelocity_ = 0.f;
  bool freezeRotation_ = false;
  detail::Body2D* body_ = nullptr;  // owned by Physics2D while simulated
};

}  // namespace engine

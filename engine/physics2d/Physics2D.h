#pragma once
#include <memory>

#include "engine/loop/Runtime.h"

namespace engine {

class Collider2D;
class Rigidbody2D;
namespace detail {
struct Body2D;
}

/// The 2D world of one runtime: zero gravity, stepped in each fixed step
/// with `Time::fixedDeltaTime()`. Per step: bodies moved by code take their
/// transforms' poses, the world steps, transforms take the bodies' poses,
/// then the contacts that began in the step are delivered: collision-enter
/// for solid pairs, trigger-enter when either side is a sensor, to the
/// handlers on both objects. A side that is destroyed or disabled before its
/// turn gets nothing. Which layers touch comes from the project's
/// `collisionMask`. Construct it before the scene loads; destroy it before
/// its runtime.
class Physics2D final : public IEngineSystem {
 public:
  /// Joins the runtime's systems and becomes current. Throws
  /// InvalidOperationException when the runtime already has one.
  explicit Physics2D(Runtime& runtime);
  ~Physics2D() override;
  Physics2D(const Physics2D&) = delete;
  Physics2D& operator=(const Physics2D&) = delete;

  /// The world made last and still alive; throws InvalidOperationException when none.
  static Physics2D& Current();
  static bool HasCurrent();

  void FixedStep() override;

  /// Bodies in the world: one per simulated Rigidbody2D and one per static collider.
  int bodyCount() const;

 private:
  friend class Rigidbody2D;
  friend class Collider2D;
  struct Impl;

  void AttachBody(Rigidbody2D& rb);
  void DetachBody(Rigidbody2D& rb);
  void AttachCollider(Collider2D& c);
  void DetachCollider(Collider2D& c);
  void ApplyBodySettings(detail::Body2D& body);
  void ApplyMass(detail::Body2D& body);
  void CheckUnlocked() const;

  std::unique_ptr<Impl> impl_;
  Runtime& runtime_;
  Physics2D* previous_ = nullptr;
};

}  // namespace engine

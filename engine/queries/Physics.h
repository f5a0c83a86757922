#pragma once
#include <cstdint>
#include <limits>
#include <span>
#include <vector>

#include "engine/loop/Runtime.h"
#include "engine/math/Math.h"
#include "engine/math/Ray.h"
#include "engine/queries/Collider.h"
#include "engine/queries/RaycastHit.h"

namespace engine {

/// The 3D query layer of one runtime: ray casts and sphere overlaps over the
/// enabled BoxCollider and SphereCollider components, and trigger volumes
/// updated in each fixed step (after the 2D physics step, when that system
/// was added first). Layer masks have bit n set for layer n. Which layers
/// can occupy a trigger comes from the project's `collisionMask`. Queries
/// see triggers too. A ray starting inside a collider does not hit it.
/// Construct it before the scene loads; destroy it before its runtime.
class Physics final : public IEngineSystem {
 public:
  /// A ray cast of unlimited length.
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();

  /// Joins the runtime's systems and becomes current. Throws
  /// InvalidOperationException when the runtime already has one.
  explicit Physics(Runtime& runtime);
  ~Physics() override;
  Physics(const Physics&) = delete;
  Physics& operator=(const Physics&) = delete;

  /// The query layer made last and still alive; throws InvalidOperationException when none.
  static Physics& Current();
  static bool HasCurrent();

  /// The nearest collider on `layerMask` that the ray enters within
  /// `maxDistance`; false (hit untouched) when none. The direction need not
  /// be unit length; a zero direction hits nothing.
  static bool Raycast(const Ray& ray, float maxDistance, std::uint32_t layerMask, RaycastHit& hit);
  /// Every collider on `layerMask` that touches the sphere.
  static std::vector<Collider*> OverlapSphere(Vector3 center, float radius, std::uint32_t layerMask);
  /// The same into a caller's buffer, without allocating: writes at most
  /// results.size() colliders and returns how many it wrote.
  static int OverlapSphereNonAlloc(Vector3 center, float radius, std::span<Collider*> results,
                                   std::uint32_t layerMask);

  void FixedStep() override;

 private:
  friend class Collider;
  void Register(Collider& c);
  void Unregister(Collider& c);
  bool LayersTouch(int a, int b) const;
  template <class F>
  void Notify(Collider& trigger, const char* what, F&& call);

  Runtime& runtime_;
  Physics* previous_ = nullptr;
  std::vector<Collider*> colliders_;
  // Working lists of a step, kept to reuse their storage.
  std::vector<Collider*> stepColliders_;
  std::vector<detail::Volume3D> stepVolumes_;
  std::vector<Collider*> inside_;
  std::vector<Collider*> before_;
};

}  // namespace engine

#pragma once
#include <cstddef>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class Physics;
namespace detail {
/// A collider's volume in world space at one moment.
struct Volume3D {
  enum class Kind { Box, Sphere };
  Kind kind = Kind::Sphere;
  Vector3 center{0, 0, 0};
  glm::mat3 axes{1.f};           ///< box: its unit axes as columns
  Vector3 halfExtents{0, 0, 0};  ///< box: half the size along each axis
  float radius = 0.f;            ///< sphere
};
}  // namespace detail

/// Base of the 3D colliders of the query layer. While enabled on an active
/// object it is found by ray casts and overlaps and can occupy triggers; with
/// `isTrigger` its object's ITriggerHandler components hear who is inside.
/// The volume follows the object's world pose and scale (parents included)
/// at the moment of each query. Its layer is the object's.
class Collider : public Component {
 public:
  ~Collider() override;

  /// Centre of the volume in the object's local space.
  Vector3 center{0, 0, 0};
  /// A trigger volume (it is still hit by queries).
  bool isTrigger = false;

  void Visit(FieldVisitor& v) override;
  void OnEnable() override;
  void OnDisable() override;

  /// Internal: the volume at the transform's current pose.
  virtual detail::Volume3D WorldVolume() const = 0;

 protected:
  Collider() = default;

 private:
  friend class Physics;
  Physics* world_ = nullptr;          // set while registered
  std::size_t index_ = 0;             // in the world's list
  std::vector<Collider*> occupants_;  // trigger: who was inside at the last step
};

}  // namespace engine

#pragma once
// Internal to engine/physics2d/*.cpp: the only place Box2D types appear.
#include <box2d/box2d.h>

#include <cmath>
#include <cstddef>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Transform.h"

namespace engine {
class Collider2D;
class Physics2D;
class Rigidbody2D;
}  // namespace engine

namespace engine::detail {

/// A pose on the ground plane: world (x, y) and the angle about z in radians.
struct Pose2D {
  Vector2 position{0, 0};
  float angle = 0.f;
  friend bool operator==(const Pose2D&, const Pose2D&) = default;
};

/// The transform's pose as the 2D world sees it: the angle of its x axis in the plane.
inline Pose2D ReadPose(const Transform& t) {
  Vector3 p = t.position();
  Vector3 x = t.rotation() * Vector3(1, 0, 0);
  return {{p.x, p.y}, std::atan2(x.y, x.x)};
}

inline b2Vec2 ToB2(Vector2 v) { return {v.x, v.y}; }
inline Vector2 FromB2(b2Vec2 v) { return {v.x, v.y}; }

/// The fixtures one collider put on a body.
struct Attachment2D {
  Collider2D* collider = nullptr;
  std::vector<b2Fixture*> fixtures;
};

/// One Box2D body and what follows it: a Rigidbody2D's, or a static
/// collider's own.
struct Body2D {
  Physics2D* world = nullptr;
  b2Body* body = nullptr;
  Rigidbody2D* rigidbody = nullptr;  // null: the static body of one collider
  Transform* transform = nullptr;    // the pose the body follows and writes
  std::vector<Attachment2D> attached;
  Pose2D synced;            // the transform's pose when last read or written
  float syncedAngle = 0.f;  // the body's own angle at that moment (unbounded)
  std::size_t index = 0;    // in the world's body list
};

}  // namespace engine::detail

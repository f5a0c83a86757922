#pragma once
#include <span>
#include <vector>

#include "engine/math/Math.h"
#include "engine/nav/GridGraph.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {

class Navigation;
class Rigidbody2D;

/// A steering agent: walks its object's dynamic Rigidbody2D along the path
/// of its last search with a force in each fixed step (the Navigation system
/// adds it before the 2D world steps). The force changes the body's velocity
/// toward the wanted one by at most `acceleration` per second, so whatever
/// contacts gave the body stays in it: a wall that pushes harder than
/// mass × acceleration shoves the agent, and once free it walks on. It
/// searches only when asked (`SearchPath`), never by itself, so callers
/// decide how often paths are planned. Each step: stopped, it holds the body
/// where it stands (its velocity set to zero before the world steps, so only
/// a contact within the step can nudge it); without a path, it adds nothing
/// and the body's drag brings it to rest; otherwise it heads for the next
/// corner at `maxSpeed` (allowing for the body's drag),
/// and on the last leg slows so as to stop on the path's end and stays
/// there. Nothing happens without a dynamic Rigidbody2D in the 2D world, or
/// while the agent is disabled. Every step it also turns its object about z,
/// by at most `rotationSpeed` degrees a second, so that the object's local
/// +x points the way the body moves (while it moves faster than a fifth of
/// `maxSpeed`, and at least 0.1 units a second; not while stopped).
///
/// Data fields: "maxSpeed", "acceleration", "radius", "rotationSpeed".
class PathAgent final : public Component {
 public:
  ~PathAgent() override;

  /// Where the next search goes; only (x, y) count.
  Vector3 destination() const { return destination_; }
  void setDestination(Vector3 value) { destination_ = value; }
  /// World units per second. Throws ArgumentOutOfRangeException when negative or not finite.
  float maxSpeed() const { return maxSpeed_; }
  void setMaxSpeed(float value);
  /// The most the agent changes its body's velocity in a second, world
  /// units per second squared; its grip on the ground. Throws
  /// ArgumentOutOfRangeException when negative or not finite.
  float acceleration() const { return acceleration_; }
  void setAcceleration(float value);
  /// How far the agent's centre keeps from obstacles on the paths it
  /// searches, world units. Throws ArgumentOutOfRangeException when negative
  /// or not finite.
  float radius() const { return radius_; }
  void setRadius(float value);
  /// Degrees a second the agent turns its object toward its motion; 0 keeps
  /// the object's heading. Throws ArgumentOutOfRangeException when negative
  /// or not finite.
  float rotationSpeed() const { return rotationSpeed_; }
  void setRotationSpeed(float value);
  /// While set, the agent holds its body still, steers not at all and keeps its path.
  bool isStopped() const { return isStopped_; }
  void setIsStopped(bool value) { isStopped_ = value; }

  /// Searches at once from the object's position to the destination on the
  /// active PathFinder and replaces the path (and with it the corner the
  /// agent heads for). Without an active PathFinder, or when no node is
  /// passable for its radius, the agent is left without a path.
  void SearchPath();
  /// How the last search ended; None before the first and after a failed one.
  PathStatus pathStatus() const { return status_; }
  /// Whether the agent has a path to follow.
  bool hasPath() const { return status_ != PathStatus::None; }
  /// The path of the last search: the position it started from, then its
  /// corners and its end.
  std::span<const Vector2> path() const { return path_; }

  void Visit(FieldVisitor& v) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Navigation;
  /// One fixed step of `dt` seconds.
  void Steer(float dt);
  /// Turns the object toward the body's velocity.
  void Turn(Vector2 velocity, float dt);

  Vector3 destination_{0, 0, 0};
  float maxSpeed_ = 1.f;
  float acceleration_ = 10.f;
  float radius_ = 0.5f;
  float rotationSpeed_ = 360.f;
  bool isStopped_ = false;
  PathStatus status_ = PathStatus::None;
  static constexpr std::size_t kPathReserve = 256;
  std::vector<Vector2> path_;
  std::size_t next_ = 0;  // index in path_ of the point the agent heads for
  Handle<Rigidbody2D> body_;
  Navigation* system_ = nullptr;  // set while the system steers this agent
};

}  // namespace engine

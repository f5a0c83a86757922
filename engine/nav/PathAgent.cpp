#include "engine/nav/PathAgent.h"

#include <algorithm>
#include <cmath>

#include "engine/Exceptions.h"
#include "engine/assets/FieldVisitor.h"
#include "engine/nav/Navigation.h"
#include "engine/nav/PathFinder.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {

bool NonNegative(float v) { return v >= 0.f && std::isfinite(v); }

}  // namespace

PathAgent::~PathAgent() {
  if (system_) system_->Remove(*this);
}

void PathAgent::setMaxSpeed(float value) {
  if (!NonNegative(value)) throw ArgumentOutOfRangeException("PathAgent maxSpeed must be 0 or more");
  maxSpeed_ = value;
}

void PathAgent::setAcceleration(float value) {
  if (!NonNegative(value)) throw ArgumentOutOfRangeException("PathAgent acceleration must be 0 or more");
  acceleration_ = value;
}

void PathAgent::setRadius(float value) {
  if (!NonNegative(value)) throw ArgumentOutOfRangeException("PathAgent radius must be 0 or more");
  radius_ = value;
}

void PathAgent::setRotationSpeed(float value) {
  if (!NonNegative(value)) throw ArgumentOutOfRangeException("PathAgent rotationSpeed must be 0 or more");
  rotationSpeed_ = value;
}

void PathAgent::Turn(Vector2 velocity, float dt) {
  // Slow drift (the settle at a path's end, a nudge) does not turn it about.
  const float slow = std::max(0.1f, 0.2f * maxSpeed_);
  if (!(rotationSpeed_ > 0.f) || glm::dot(velocity, velocity) < slow * slow) return;
  Transform& t = transform();
  const Vector3 right = t.right();
  if (std::fabs(right.x) + std::fabs(right.y) < 1e-6f) return;
  float delta = std::atan2(velocity.y, velocity.x) - std::atan2(right.y, right.x);
  delta = std::remainder(delta, 2.f * math::kPi);
  const float most = rotationSpeed_ * math::kDeg2Rad * dt;
  delta = std::clamp(delta, -most, most);
  if (delta != 0.f) t.setRotation(glm::angleAxis(delta, Vector3(0, 0, 1)) * t.rotation());
}

void PathAgent::SearchPath() {
  status_ = PathStatus::None;
  next_ = 0;
  path_.clear();
  // Room for a long path at once, so later re-plans reuse it.
  if (path_.capacity() < kPathReserve) path_.reserve(kPathReserve);
  PathFinder* finder = PathFinder::Active();
  if (!finder) return;
  const Vector3 p = transform().position();
  status_ = finder->FindPath({p.x, p.y}, {destination_.x, destination_.y}, radius_, path_);
  // The first point is where the agent stands.
  next_ = path_.size() > 1 ? 1 : 0;
}

void PathAgent::Steer(float dt) {
  Rigidbody2D* rb = body_.get();
  if (!rb) {
    body_.Reset(GetComponent<Rigidbody2D>());
    rb = body_.get();
  }
  if (!rb || !rb->isSimulated() || rb->bodyType() != RigidbodyType2D::Dynamic) return;
  if (isStopped_) {
    // Held where it stands: a glide on its drag would carry it on into
    // whatever lies ahead while the rest of the game stands still.
    rb->setVelocity({0.f, 0.f});
    rb->setAngularVelocity(0.f);
    return;
  }
  if (dt > 0.f) Turn(rb->velocity(), dt);
  if (path_.size() < 2 || !(dt > 0.f)) return;
  const Vector3 p3 = transform().position();
  const Vector2 pos(p3.x, p3.y);
  // A corner within this step's travel counts as passed.
  const float reach = std::max(maxSpeed_ * dt, 1e-4f);
  const std::size_t last = path_.size() - 1;
  while (next_ < last && glm::distance(pos, path_[next_]) <= reach) ++next_;
  const Vector2 d = path_[next_] - pos;
  const float len = glm::length(d);
  float speed = maxSpeed_;
  if (next_ == last) {
    // The last leg brakes in time to stop on the point instead of running past it.
    speed = std::min({speed, len / dt, std::sqrt(2.f * acceleration_ * len)});
  }
  Vector2 want = len > 1e-6f ? d * (speed / len) : Vector2(0.f, 0.f);
  // The world damps velocity by 1 / (1 + dt × drag) after forces: aim above
  // the wanted speed by that much, so the agent walks at it.
  want *= 1.f + dt * rb->drag();
  Vector2 change = want - rb->velocity();
  const float most = acceleration_ * dt;
  const float size = glm::length(change);
  if (size > most) change *= most / size;
  rb->AddForce(change * (rb->mass() / dt));
}

void PathAgent::Visit(FieldVisitor& v) {
  float speed = maxSpeed_, acceleration = acceleration_, radius = radius_, turn = rotationSpeed_;
  Field(v, "maxSpeed", speed);
  Field(v, "acceleration", acceleration);
  Field(v, "radius", radius);
  Field(v, "rotationSpeed", turn);
  if (!v.IsLoading()) return;
  if (!NonNegative(speed)) throw ArgumentException("PathAgent maxSpeed must be 0 or more");
  if (!NonNegative(acceleration)) throw ArgumentException("PathAgent acceleration must be 0 or more");
  if (!NonNegative(radius)) throw ArgumentException("PathAgent radius must be 0 or more");
  if (!NonNegative(turn)) throw ArgumentException("PathAgent rotationSpeed must be 0 or more");
  rotationSpeed_ = turn;
  maxSpeed_ = speed;
  acceleration_ = acceleration;
  radius_ = radius;
}

void PathAgent::OnEnable() {
  if (Navigation::HasCurrent()) Navigation::Current().Add(*this);
}

void PathAgent::OnDisable() {
  if (system_) system_->Remove(*this);
}

}  // namespace engine

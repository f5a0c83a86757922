#include "engine/physics2d/Rigidbody2D.h"

#include <algorithm>
#include <cmath>

#include "engine/Exceptions.h"
#include "engine/assets/FieldVisitor.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/detail/Body2D.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {
constexpr float kMinMass = 0.0001f;

float CheckedMass(float mass) {
  if (std::isnan(mass) || mass < 0.f)
    throw ArgumentOutOfRangeException("Rigidbody2D mass cannot be negative");
  return std::max(mass, kMinMass);
}
float CheckedDamping(float value, const char* what) {
  if (!(value >= 0.f))
    throw ArgumentOutOfRangeException(std::string("Rigidbody2D ") + what + " cannot be negative");
  return value;
}
}  // namespace

Rigidbody2D::~Rigidbody2D() = default;

void Rigidbody2D::setBodyType(RigidbodyType2D type) {
  if (type != RigidbodyType2D::Dynamic && type != RigidbodyType2D::Kinematic &&
      type != RigidbodyType2D::Static)
    throw ArgumentOutOfRangeException("unknown Rigidbody2D body type");
  bodyType_ = type;
  if (body_) body_->world->ApplyBodySettings(*body_);
}

void Rigidbody2D::setMass(float mass) {
  mass_ = CheckedMass(mass);
  if (body_) body_->world->ApplyMass(*body_);
}

Vector2 Rigidbody2D::velocity() const {
  return body_ ? detail::FromB2(body_->body->GetLinearVelocity()) : velocity_;
}

void Rigidbody2D::setVelocity(Vector2 v) {
  velocity_ = v;
  if (body_) body_->body->SetLinearVelocity(detail::ToB2(v));
}

float Rigidbody2D::angularVelocity() const {
  return body_ ? body_->body->GetAngularVelocity() * math::kRad2Deg : angularVelocity_;
}

void Rigidbody2D::setAngularVelocity(float degreesPerSecond) {
  angularVelocity_ = degreesPerSecond;
  if (body_) body_->body->SetAngularVelocity(degreesPerSecond * math::kDeg2Rad);
}

void Rigidbody2D::setDrag(float value) {
  drag_ = CheckedDamping(value, "drag");
  if (body_) body_->body->SetLinearDamping(drag_);
}

void Rigidbody2D::setAngularDrag(float value) {
  angularDrag_ = CheckedDamping(value, "angularDrag");
  if (body_) body_->body->SetAngularDamping(angularDrag_);
}

void Rigidbody2D::setFreezeRotation(bool value) {
  freezeRotation_ = value;
  if (body_) body_->world->ApplyBodySettings(*body_);
}

Vector2 Rigidbody2D::position() const {
  return body_ ? detail::FromB2(body_->body->GetPosition()) : detail::ReadPose(transform()).position;
}

float Rigidbody2D::rotation() const {
  return (body_ ? body_->body->GetAngle() : detail::ReadPose(transform()).angle) * math::kRad2Deg;
}

void Rigidbody2D::AddForce(Vector2 force) {
  if (body_) body_->body->ApplyForceToCenter(detail::ToB2(force), true);
}

void Rigidbody2D::Visit(FieldVisitor& v) {
  Field(v, "bodyType", bodyType_);
  Field(v, "mass", mass_);
  Field(v, "drag", drag_);
  Field(v, "angularDrag", angularDrag_);
  Field(v, "freezeRotation", freezeRotation_);
  if (v.IsLoading()) {
    auto t = static_cast<std::int32_t>(bodyType_);
    if (t < 0 || t > 2)
      throw ArgumentException("Rigidbody2D bodyType must be 0 (Dynamic), 1 (Kinematic) or 2 (Static)");
    mass_ = CheckedMass(mass_);
    CheckedDamping(drag_, "drag");
    CheckedDamping(angularDrag_, "angularDrag");
  }
}

void Rigidbody2D::OnEnable() { Physics2D::Current().AttachBody(*this); }

void Rigidbody2D::OnDisable() {
  if (body_) body_->world->DetachBody(*this);
}

}  // namespace engine

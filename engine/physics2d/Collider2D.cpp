#include "engine/physics2d/Collider2D.h"

#include <limits>

#include "engine/assets/FieldVisitor.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/detail/Body2D.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {

/// Gathers the world-space box around a collider's shapes.
class BoundsSink final : public detail::ShapeSink2D {
 public:
  explicit BoundsSink(const Transform& t) : t_(t) {}
  void Circle(Vector2 center, float radius) override {
    Vector3 s = t_.lossyScale();
    float r = radius * std::max(std::fabs(s.x), std::fabs(s.y));
    Add(World(center), Vector3(r, r, 0.f));
  }
  void Polygon(std::span<const Vector2> points) override {
    for (Vector2 p : points) Add(World(p), Vector3(0.f));
  }
  void Edge(Vector2 a, Vector2 b) override {
    Add(World(a), Vector3(0.f));
    Add(World(b), Vector3(0.f));
  }
  Bounds Result() const { return any_ ? Bounds::FromMinMax(lo_, hi_) : Bounds{t_.position(), Vector3(0.f)}; }

 private:
  Vector3 World(Vector2 p) const { return t_.TransformPoint(Vector3(p.x, p.y, 0.f)); }
  void Add(Vector3 p, Vector3 r) {
    lo_ = glm::min(lo_, p - r);
    hi_ = glm::max(hi_, p + r);
    any_ = true;
  }
  const Transform& t_;
  Vector3 lo_{std::numeric_limits<float>::max()};
  Vector3 hi_{-std::numeric_limits<float>::max()};
  bool any_ = false;
};

}  // namespace

Collider2D::~Collider2D() = default;

void Collider2D::setIsTrigger(bool value) {
  if (isTrigger_ == value) return;
  isTrigger_ = value;
  Rebuild();
}

void Collider2D::setOffset(Vector2 value) {
  offset_ = value;
  Rebuild();
}

Bounds Collider2D::bounds() const {
  BoundsSink sink(transform());
  EmitShapes(sink);
  return sink.Result();
}

Rigidbody2D* Collider2D::attachedRigidbody() const { return body_ ? body_->rigidbody : nullptr; }

void Collider2D::Rebuild() {
  if (!isActiveAndEnabled()) return;
  Physics2D& world = body_ ? *body_->world : Physics2D::Current();
  world.DetachCollider(*this);
  world.AttachCollider(*this);
}

void Collider2D::Visit(FieldVisitor& v) {
  Field(v, "isTrigger", isTrigger_);
  Field(v, "offset", offset_);
}

void Collider2D::OnEnable() { Physics2D::Current().AttachCollider(*this); }

void Collider2D::OnDisable() {
  if (body_) body_->world->DetachCollider(*this);
}

}  // namespace engine

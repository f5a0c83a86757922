#include "engine/physics2d/Physics2D.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Exceptions.h"
#include "engine/TypeName.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Collision2D.h"
#include "engine/physics2d/ICollision2DHandler.h"
#include "engine/physics2d/ITrigger2DHandler.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/physics2d/detail/Body2D.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace engine {

using detail::Body2D;
using detail::FromB2;
using detail::Pose2D;
using detail::ReadPose;
using detail::ToB2;

namespace {

Physics2D* g_current = nullptr;

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
constexpr float kFriction = 0.4f;

Collider2D* ColliderOf(b2Fixture* f) { return reinterpret_cast<Collider2D*>(f->GetUserData().pointer); }

b2BodyType ToBodyType(RigidbodyType2D t) {
  switch (t) {
    case RigidbodyType2D::Dynamic:
      return b2_dynamicBody;
    case RigidbodyType2D::Kinematic:
      return b2_kinematicBody;
    case RigidbodyType2D::Static:
      return b2_staticBody;
  }
  throw ArgumentOutOfRangeException("unknown body type " + std::to_string(static_cast<int>(t)));
}

bool Finite(Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

/// Turns a collider's local shapes into Box2D shapes in the frame of the body
/// they go on, refusing anything Box2D cannot simulate.
class ShapeCollector final : public detail::ShapeSink2D {
 public:
  ShapeCollector(const Collider2D& c, Pose2D frame) : collider_(c), t_(c.transform()), frame_(frame) {}

  void Circle(Vector2 center, float radius) override {
    Vector3 s = t_.lossyScale();
    float r = radius * std::max(std::fabs(s.x), std::fabs(s.y));
    Vector2 p = ToFrame(center);
    if (!(r > b2_linearSlop) || !std::isfinite(r))
      Fail("the scaled radius must be above " + std::to_string(b2_linearSlop));
    if (!Finite(p)) Fail("the position is not a finite number");
    b2CircleShape shape;
    shape.m_p = ToB2(p);
    shape.m_radius = r;
    circles.push_back(shape);
  }

  void Polygon(std::span<const Vector2> points) override {
    if (points.size() < 3 || points.size() > b2_maxPolygonVertices) Fail("a polygon needs 3 to 8 points");
    b2Vec2 v[b2_maxPolygonVertices];
    float area2 = 0.f;
    for (std::size_t i = 0; i < points.size(); ++i) {
      Vector2 p = ToFrame(points[i]);
      if (!Finite(p)) Fail("a corner is not a finite number");
      v[i] = ToB2(p);
    }
    for (std::size_t i = 0; i < points.size(); ++i) {
      const b2Vec2& a = v[i];
      const b2Vec2& b = v[(i + 1) % points.size()];
      if (b2Distance(a, b) <= b2_linearSlop)
        Fail("the scaled size must be above " + std::to_string(b2_linearSlop));
      area2 += b2Cross(a, b);
    }
    if (std::fabs(area2) <= b2_linearSlop * b2_linearSlop) Fail("the shape has no area");
    if (area2 < 0.f) std::reverse(v, v + points.size());  // a mirroring scale turns the winding
    b2PolygonShape shape;
    shape.Set(v, static_cast<int32>(points.size()));
    polygons.push_back(shape);
  }

  void Edge(Vector2 a, Vector2 b) override {
    ++edgesAsked;
    Vector2 pa = ToFrame(a), pb = ToFrame(b);
    if (!Finite(pa) || !Finite(pb)) Fail("a point is not a finite number");
    if (glm::length(pb - pa) <= b2_linearSlop) return;  // collapsed by the scale
    b2EdgeShape shape;
    shape.SetTwoSided(ToB2(pa), ToB2(pb));
    edges.push_back(shape);
  }

  void Finish() const {
    if (edgesAsked > 0 && edges.empty()) Fail("the points collapse into one under the object's scale");
    if (circles.empty() && polygons.empty() && edges.empty()) Fail("the collider has no shape");
  }

  std::vector<b2CircleShape> circles;
  std::vector<b2PolygonShape> polygons;
  std::vector<b2EdgeShape> edges;
  int edgesAsked = 0;

 private:
  [[noreturn]] void Fail(const std::string& reason) const {
    throw ArgumentException(TypeName(collider_.ExactType()) + " on \"" + collider_.gameObject().name() +
                            "\": " + reason);
  }
  Vector2 ToFrame(Vector2 local) const {
    Vector3 w = t_.TransformPoint(Vector3(local.x, local.y, 0.f));
    Vector2 d(w.x - frame_.position.x, w.y - frame_.position.y);
    float c = std::cos(frame_.angle), s = std::sin(frame_.angle);
    return {c * d.x + s * d.y, -s * d.x + c * d.y};
  }

  const Collider2D& collider_;
  const Transform& t_;
  Pose2D frame_;
};

/// The nearest simulated body on the collider's object or a parent.
Rigidbody2D* NearestBody(const Collider2D& c) {
  for (const GameObject* g = &c.gameObject(); g; g = g->ParentObject())
    if (Rigidbody2D* rb = g->GetComponent<Rigidbody2D>(); rb && rb->isSimulated()) return rb;
  return nullptr;
}

/// Calls `call` for each live, enabled component on the object, in order,
/// while `stillOn` holds. Components may be added meanwhile: index loop.
template <class Call, class StillOn>
void ForEachEnabled(GameObject& go, StillOn&& stillOn, Call&& call) {
  const auto& comps = go.components();
  for (std::size_t i = 0; i < comps.size(); ++i) {
    if (!stillOn()) return;
    Component* c = comps[i].get();
    if (c->isActiveAndEnabled()) call(*c);
  }
}

}  // namespace

GameObject& Collision2D::gameObject() const {
  if (!collider) throw NullReferenceException("the collision has no collider");
  return collider->gameObject();
}

struct Physics2D::Impl final : b2ContactListener, b2ContactFilter {
  explicit Impl(const Project& p) : project(p), world(b2Vec2(0.f, 0.f)) {
    world.SetContactListener(this);
    world.SetContactFilter(this);
    // Sleeping bodies would miss overlaps with bodies moved by code.
    world.SetAllowSleeping(false);
    events.reserve(256);
    bodies.reserve(256);
  }

  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
    int la = ColliderOf(a)->gameObject().layer(), lb = ColliderOf(b)->gameObject().layer();
    if (la < 0 || la > 31 || lb < 0 || lb > 31) return false;
    return ((project.collisionMask[static_cast<std::size_t>(la)] >> lb) & 1u) != 0;
  }

  void BeginContact(b2Contact* contact) override {
    b2Fixture* a = contact->GetFixtureA();
    b2Fixture* b = contact->GetFixtureB();
    events.push_back({Handle<Collider2D>(ColliderOf(a)), Handle<Collider2D>(ColliderOf(b)),
                      a->IsSensor() || b->IsSensor()});
  }

  void Remove(Body2D& rec) {
    std::size_t i = rec.index;
    if (i + 1 != bodies.size()) {
      std::swap(bodies[i], bodies.back());
      bodies[i]->index = i;
    }
    bodies.pop_back();
  }

  struct Event {
    Handle<Collider2D> a, b;
    bool trigger;
  };

  const Project& project;
  b2World world;
  std::vector<std::unique_ptr<Body2D>> bodies;
  std::vector<Event> events;
  // DetachBody's list of the colliders it lets go, kept between calls.
  std::vector<Collider2D*> orphans;
};

Physics2D::Physics2D(Runtime& runtime) : runtime_(runtime) {
  for (Physics2D* p = g_current; p; p = p->previous_)
    if (&p->runtime_ == &runtime)
      throw InvalidOperationException("the runtime already has a 2D physics world");
  impl_ = std::make_unique<Impl>(runtime.project());
  previous_ = g_current;
  g_current = this;
  runtime_.AddSystem(*this);
}

Physics2D::~Physics2D() {
  runtime_.RemoveSystem(*this);
  // Components outliving the world keep their values and leave it quietly.
  for (auto& rec : impl_->bodies) {
    if (Rigidbody2D* rb = rec->rigidbody) {
      rb->velocity_ = FromB2(rec->body->GetLinearVelocity());
      rb->angularVelocity_ = rec->body->GetAngularVelocity() * math::kRad2Deg;
      rb->body_ = nullptr;
    }
    for (auto& a : rec->attached) a.collider->body_ = nullptr;
  }
  impl_->events.clear();
  impl_.reset();
  if (g_current == this) {
    g_current = previous_;
  } else {
    for (Physics2D* p = g_current; p; p = p->previous_)
      if (p->previous_ == this) p->previous_ = previous_;
  }
}

Physics2D& Physics2D::Current() {
  if (!g_current) throw InvalidOperationException("no 2D physics world is running");
  return *g_current;
}

bool Physics2D::HasCurrent() { return g_current != nullptr; }

int Physics2D::bodyCount() const { return static_cast<int>(impl_->bodies.size()); }

void Physics2D::CheckUnlocked() const {
  if (impl_->world.IsLocked())
    throw InvalidOperationException("2D bodies cannot change during the physics step");
}

void Physics2D::AttachBody(Rigidbody2D& rb) {
  if (rb.body_) return;
  CheckUnlocked();
  auto rec = std::make_unique<Body2D>();
  rec->world = this;
  rec->rigidbody = &rb;
  rec->transform = &rb.transform();
  rec->synced = ReadPose(rb.transform());
  rec->syncedAngle = rec->synced.angle;
  b2BodyDef def;
  def.type = ToBodyType(rb.bodyType_);
  def.position = ToB2(rec->synced.position);
  def.angle = rec->synced.angle;
  def.linearVelocity = ToB2(rb.velocity_);
  def.angularVelocity = rb.angularVelocity_ * math::kDeg2Rad;
  def.linearDamping = rb.drag_;
  def.angularDamping = rb.angularDrag_;
  def.fixedRotation = rb.freezeRotation_;
  def.gravityScale = 0.f;
  rec->body = impl_->world.CreateBody(&def);
  rec->index = impl_->bodies.size();
  rb.body_ = rec.get();
  impl_->bodies.push_back(std::move(rec));

  // Colliders below that now have this body as their nearest one move onto it.
  for (Collider2D* c : rb.gameObject().GetComponentsInChildren<Collider2D>()) {
    if (!c->isActiveAndEnabled() || NearestBody(*c) != &rb) continue;
    Runtime::Guard(c, "attach to its body", [this, c] {
      DetachCollider(*c);
      AttachCollider(*c);
    });
  }
  ApplyMass(*rb.body_);
}

void Physics2D::DetachBody(Rigidbody2D& rb) {
  Body2D* rec = rb.body_;
  if (!rec) return;
  CheckUnlocked();
  rb.velocity_ = FromB2(rec->body->GetLinearVelocity());
  rb.angularVelocity_ = rec->body->GetAngularVelocity() * math::kRad2Deg;
  // Taken from the kept list, so a detach allocates nothing once it has
  // grown; a detach nested in the re-attaching below starts a list of its own.
  std::vector<Collider2D*> orphans = std::move(impl_->orphans);
  orphans.clear();
  orphans.reserve(rec->attached.size());
  for (auto& a : rec->attached) {
    a.collider->body_ = nullptr;
    orphans.push_back(a.collider);
  }
  impl_->world.DestroyBody(rec->body);  // its fixtures go with it
  rb.body_ = nullptr;
  impl_->Remove(*rec);
  // Colliders still in play fall back to an outer body or become static.
  for (Collider2D* c : orphans)
    if (c->isActiveAndEnabled()) Runtime::Guard(c, "attach to its body", [this, c] { AttachCollider(*c); });
  impl_->orphans = std::move(orphans);
}

void Physics2D::AttachCollider(Collider2D& c) {
  if (c.body_) return;
  CheckUnlocked();
  Rigidbody2D* rb = NearestBody(c);
  Body2D* target = rb ? rb->body_ : nullptr;
  // Shapes are laid out relative to the pose the body follows.
  Pose2D frame = ReadPose(target ? *target->transform : c.transform());
  ShapeCollector shapes(c, frame);
  c.EmitShapes(shapes);
  shapes.Finish();

  std::unique_ptr<Body2D> own;
  if (!target) {
    own = std::make_unique<Body2D>();
    own->world = this;
    own->transform = &c.transform();
    own->synced = frame;
    own->syncedAngle = frame.angle;
    b2BodyDef def;
    def.type = b2_staticBody;
    def.position = ToB2(frame.position);
    def.angle = frame.angle;
    own->body = impl_->world.CreateBody(&def);
    target = own.get();
  }
  detail::Attachment2D att;
  att.collider = &c;
  b2FixtureDef fd;
  fd.isSensor = c.isTrigger();
  fd.density = 1.f;
  fd.friction = kFriction;
  fd.userData.pointer = reinterpret_cast<uintptr_t>(&c);
  auto add = [&](const b2Shape& s) {
    fd.shape = &s;
    att.fixtures.push_back(target->body->CreateFixture(&fd));
  };
  for (const auto& s : shapes.circles) add(s);
  for (const auto& s : shapes.polygons) add(s);
  for (const auto& s : shapes.edges) add(s);
  target->attached.push_back(std::move(att));
  c.body_ = target;
  if (own) {
    own->index = impl_->bodies.size();
    impl_->bodies.push_back(std::move(own));
  } else {
    ApplyMass(*target);
  }
}

void Physics2D::DetachCollider(Collider2D& c) {
  Body2D* rec = c.body_;
  if (!rec) return;
  CheckUnlocked();
  auto it = std::find_if(rec->attached.begin(), rec->attached.end(),
                         [&c](const detail::Attachment2D& a) { return a.collider == &c; });
  if (it != rec->attached.end()) {
    for (b2Fixture* f : it->fixtures) rec->body->DestroyFixture(f);
    rec->attached.erase(it);
  }
  c.body_ = nullptr;
  if (!rec->rigidbody) {
    impl_->world.DestroyBody(rec->body);
    impl_->Remove(*rec);
  } else {
    ApplyMass(*rec);
  }
}

void Physics2D::ApplyBodySettings(Body2D& rec) {
  CheckUnlocked();
  Rigidbody2D& rb = *rec.rigidbody;
  b2BodyType type = ToBodyType(rb.bodyType_);
  if (rec.body->GetType() != type) rec.body->SetType(type);
  rec.body->SetLinearDamping(rb.drag_);
  rec.body->SetAngularDamping(rb.angularDrag_);
  rec.body->SetFixedRotation(rb.freezeRotation_);
  ApplyMass(rec);
}

void Physics2D::ApplyMass(Body2D& rec) {
  if (!rec.rigidbody || rec.body->GetType() != b2_dynamicBody) return;
  CheckUnlocked();
  const float mass = rec.rigidbody->mass_;
  // Shapes at unit density give the distribution; the mass scales it.
  b2MassData total{0.f, b2Vec2(0.f, 0.f), 0.f};
  float edgeLength = 0.f;
  for (b2Fixture* f = rec.body->GetFixtureList(); f; f = f->GetNext()) {
    if (f->IsSensor()) continue;
    if (f->GetType() == b2Shape::e_edge) {
      const auto* e = static_cast<const b2EdgeShape*>(f->GetShape());
      edgeLength += b2Distance(e->m_vertex1, e->m_vertex2);
      continue;
    }
    b2MassData md;
    f->GetShape()->ComputeMass(&md, 1.f);
    total.mass += md.mass;
    total.center += md.mass * md.center;
    total.I += md.I;
  }
  b2MassData out{mass, b2Vec2(0.f, 0.f), 0.f};
  if (total.mass > 0.f) {
    float k = mass / total.mass;
    out.center = (1.f / total.mass) * total.center;
    out.I = total.I * k;
  } else if (edgeLength > 0.f) {
    // Edges alone have no area: treat them as a thin rod of the whole mass.
    for (b2Fixture* f = rec.body->GetFixtureList(); f; f = f->GetNext()) {
      if (f->IsSensor() || f->GetType() != b2Shape::e_edge) continue;
      const auto* e = static_cast<const b2EdgeShape*>(f->GetShape());
      float len = b2Distance(e->m_vertex1, e->m_vertex2);
      float m = mass * len / edgeLength;
      b2Vec2 mid = 0.5f * (e->m_vertex1 + e->m_vertex2);
      out.center += m * mid;
      out.I += m * (len * len / 12.f + b2Dot(mid, mid));
    }
    out.center = (1.f / mass) * out.center;
  }
  rec.body->SetMassData(&out);
}

void Physics2D::FixedStep() {
  const float dt = Time::fixedDeltaTime();
  if (!(dt > 0.f)) return;
  Impl& im = *impl_;
  // Bodies moved by code since the last step take their transform's pose.
  for (auto& rec : im.bodies) {
    Pose2D now = ReadPose(*rec->transform);
    if (now != rec->synced) {
      rec->body->SetTransform(ToB2(now.position), now.angle);
      rec->synced = now;
      rec->syncedAngle = now.angle;
    }
  }

  im.world.Step(dt, kVelocityIterations, kPositionIterations);

  for (auto& rec : im.bodies) {
    if (!rec->rigidbody || rec->body->GetType() == b2_staticBody) continue;
    Vector2 p = FromB2(rec->body->GetPosition());
    float angle = rec->body->GetAngle();
    if (p == rec->synced.position && angle == rec->syncedAngle) continue;
    Transform& t = *rec->transform;
    Vector3 old = t.position();
    t.setPosition(Vector3(p.x, p.y, old.z));
    if (angle != rec->syncedAngle)
      t.setRotation(glm::angleAxis(angle - rec->syncedAngle, Vector3(0, 0, 1)) * t.rotation());
    // Keep what the transform holds, so rounding is not taken for a move by code.
    rec->synced = ReadPose(t);
    rec->syncedAngle = angle;
  }

  // Contacts are delivered only now, with the world unlocked; handlers may
  // destroy either side, which the handles notice.
  for (std::size_t i = 0; i < im.events.size(); ++i) {
    Collider2D* a = im.events[i].a.get();
    Collider2D* b = im.events[i].b.get();
    bool trigger = im.events[i].trigger;
    auto bothOn = [a, b] { return a->isActiveAndEnabled() && b->isActiveAndEnabled(); };
    if (!a || !b || !bothOn()) continue;
    auto deliver = [&](Collider2D& self, Collider2D& other) {
      GameObject& own = self.gameObject();
      Rigidbody2D* ownBody = self.attachedRigidbody();
      GameObject* bodyObject = ownBody && &ownBody->gameObject() != &own ? &ownBody->gameObject() : nullptr;
      auto call = [&](Component& comp) {
        if (trigger) {
          if (auto* h = dynamic_cast<ITrigger2DHandler*>(&comp))
            Runtime::Guard(&comp, "OnTriggerEnter2D", [h, &other] { h->OnTriggerEnter2D(other); });
        } else if (auto* h = dynamic_cast<ICollision2DHandler*>(&comp)) {
          Collision2D collision{&other, &self, other.attachedRigidbody()};
          Runtime::Guard(&comp, "OnCollisionEnter2D", [h, &collision] { h->OnCollisionEnter2D(collision); });
        }
      };
      ForEachEnabled(own, bothOn, call);
      if (bodyObject && bodyObject->IsAlive()) ForEachEnabled(*bodyObject, bothOn, call);
    };
    deliver(*a, *b);
    if (bothOn()) deliver(*b, *a);
  }
  im.events.clear();
}

}  // namespace engine

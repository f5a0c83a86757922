#include "engine/queries/Physics.h"

#include <algorithm>
#include <cmath>

#include "engine/Exceptions.h"
#include "engine/queries/ITriggerHandler.h"
#include "engine/scene/GameObject.h"

namespace engine {

using detail::Volume3D;

namespace {

Physics* g_current = nullptr;

constexpr float kParallel = 1e-8f;

bool OnMask(std::uint32_t mask, int layer) { return layer >= 0 && layer < 32 && ((mask >> layer) & 1u) != 0; }

/// Distance along a unit ray to where it enters the box; false when it
/// misses or starts inside.
bool RayBox(Vector3 origin, Vector3 dir, const Volume3D& box, float& t, Vector3& normal) {
  glm::mat3 inv = glm::transpose(box.axes);
  Vector3 o = inv * (origin - box.center);
  Vector3 d = inv * dir;
  float tmin = -std::numeric_limits<float>::infinity(), tmax = std::numeric_limits<float>::infinity();
  int axis = -1;
  float side = 0.f;
  for (int i = 0; i < 3; ++i) {
    float h = box.halfExtents[i];
    if (std::fabs(d[i]) < kParallel) {
      if (o[i] < -h || o[i] > h) return false;
      continue;
    }
    float t1 = (-h - o[i]) / d[i], t2 = (h - o[i]) / d[i];
    if (t1 > t2) std::swap(t1, t2);
    if (t1 > tmin) {
      tmin = t1;
      axis = i;
      side = d[i] > 0.f ? -1.f : 1.f;
    }
    tmax = std::min(tmax, t2);
    if (tmin > tmax) return false;
  }
  if (axis < 0 || tmin < 0.f) return false;
  t = tmin;
  normal = box.axes[axis] * side;
  return true;
}

bool RaySphere(Vector3 origin, Vector3 dir, const Volume3D& s, float& t, Vector3& normal) {
  Vector3 m = origin - s.center;
  float b = glm::dot(m, dir);
  float c = glm::dot(m, m) - s.radius * s.radius;
  if (c < 0.f || b > 0.f) return false;  // starts inside, or points away
  float disc = b * b - c;
  if (disc < 0.f) return false;
  t = -b - std::sqrt(disc);
  if (t < 0.f) t = 0.f;
  Vector3 n = origin + dir * t - s.center;
  float len = glm::length(n);
  normal = len > 0.f ? n / len : -dir;
  return true;
}

bool SphereTouches(Vector3 c, float r, const Volume3D& v) {
  if (v.kind == Volume3D::Kind::Sphere) {
    Vector3 d = c - v.center;
    float rr = r + v.radius;
    return glm::dot(d, d) <= rr * rr;
  }
  Vector3 q = glm::transpose(v.axes) * (c - v.center);
  Vector3 nearest = glm::clamp(q, -v.halfExtents, v.halfExtents);
  Vector3 d = q - nearest;
  return glm::dot(d, d) <= r * r;
}

/// Separating-axis test of two oriented boxes (the 15 candidate axes).
bool BoxesTouch(const Volume3D& a, const Volume3D& b) {
  constexpr float kEps = 1e-6f;
  float r[3][3], absR[3][3];
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      r[i][j] = glm::dot(a.axes[i], b.axes[j]);
      absR[i][j] = std::fabs(r[i][j]) + kEps;
    }
  Vector3 d = b.center - a.center;
  float t[3] = {glm::dot(d, a.axes[0]), glm::dot(d, a.axes[1]), glm::dot(d, a.axes[2])};
  const Vector3& ea = a.halfExtents;
  const Vector3& eb = b.halfExtents;
  for (int i = 0; i < 3; ++i) {
    float ra = ea[i], rb = eb[0] * absR[i][0] + eb[1] * absR[i][1] + eb[2] * absR[i][2];
    if (std::fabs(t[i]) > ra + rb) return false;
  }
  for (int j = 0; j < 3; ++j) {
    float ra = ea[0] * absR[0][j] + ea[1] * absR[1][j] + ea[2] * absR[2][j], rb = eb[j];
    if (std::fabs(t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j]) > ra + rb) return false;
  }
  for (int i = 0; i < 3; ++i) {
    int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
    for (int j = 0; j < 3; ++j) {
      int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
      // Axis a_i × b_j.
      float ra = ea[i1] * absR[i2][j] + ea[i2] * absR[i1][j];
      float rb = eb[j1] * absR[i][j2] + eb[j2] * absR[i][j1];
      float dist = std::fabs(t[i2] * r[i1][j] - t[i1] * r[i2][j]);
      if (dist > ra + rb) return false;
    }
  }
  return true;
}

bool VolumesTouch(const Volume3D& a, const Volume3D& b) {
  if (a.kind == Volume3D::Kind::Sphere) return SphereTouches(a.center, a.radius, b);
  if (b.kind == Volume3D::Kind::Sphere) return SphereTouches(b.center, b.radius, a);
  return BoxesTouch(a, b);
}

bool Holds(const std::vector<Collider*>& list, const Collider* c) {
  return std::find(list.begin(), list.end(), c) != list.end();
}

}  // namespace

Physics::Physics(Runtime& runtime) : runtime_(runtime) {
  for (Physics* p = g_current; p; p = p->previous_)
    if (&p->runtime_ == &runtime) throw InvalidOperationException("the runtime already has a 3D query layer");
  colliders_.reserve(256);
  stepColliders_.reserve(256);
  stepVolumes_.reserve(256);
  inside_.reserve(64);
  before_.reserve(64);
  previous_ = g_current;
  g_current = this;
  runtime_.AddSystem(*this);
}

Physics::~Physics() {
  runtime_.RemoveSystem(*this);
  for (Collider* c : colliders_) {
    c->world_ = nullptr;
    c->occupants_.clear();
  }
  if (g_current == this) {
    g_current = previous_;
  } else {
    for (Physics* p = g_current; p; p = p->previous_)
      if (p->previous_ == this) p->previous_ = previous_;
  }
}

Physics& Physics::Current() {
  if (!g_current) throw InvalidOperationException("no 3D query layer is running");
  return *g_current;
}

bool Physics::HasCurrent() { return g_current != nullptr; }

bool Physics::LayersTouch(int a, int b) const {
  if (a < 0 || a > 31) return false;
  return OnMask(runtime_.project().collisionMask[static_cast<std::size_t>(a)], b);
}

void Physics::Register(Collider& c) {
  if (c.world_) return;
  c.world_ = this;
  c.index_ = colliders_.size();
  colliders_.push_back(&c);
}

void Physics::Unregister(Collider& c) {
  if (c.world_ != this) return;
  std::size_t i = c.index_;
  if (i + 1 != colliders_.size()) {
    colliders_[i] = colliders_.back();
    colliders_[i]->index_ = i;
  }
  colliders_.pop_back();
  c.world_ = nullptr;
  c.occupants_.clear();  // a trigger that goes hears nothing more
  // Triggers it was inside hear it leave now, while it can still be read.
  std::vector<Collider*> holders;
  for (Collider* t : colliders_)
    if (Holds(t->occupants_, &c)) holders.push_back(t);
  for (Collider* t : holders) {
    auto it = std::find(t->occupants_.begin(), t->occupants_.end(), &c);
    if (t->world_ != this || it == t->occupants_.end()) continue;
    t->occupants_.erase(it);
    Notify(*t, "OnTriggerExit", [&c](ITriggerHandler& h) { h.OnTriggerExit(c); });
  }
}

template <class F>
void Physics::Notify(Collider& trigger, const char* what, F&& call) {
  const auto& comps = trigger.gameObject().components();
  for (std::size_t i = 0; i < comps.size(); ++i) {
    if (trigger.world_ != this) return;  // disabled or destroyed by a handler
    Component* comp = comps[i].get();
    if (!comp->isActiveAndEnabled()) continue;
    if (auto* h = dynamic_cast<ITriggerHandler*>(comp)) Runtime::Guard(comp, what, [&call, h] { call(*h); });
  }
}

bool Physics::Raycast(const Ray& ray, float maxDistance, std::uint32_t layerMask, RaycastHit& hit) {
  Physics& w = Current();
  float len = glm::length(ray.direction);
  if (!(len > 0.f) || !(maxDistance >= 0.f)) return false;
  Vector3 dir = ray.direction / len;
  bool found = false;
  float best = maxDistance;
  for (Collider* c : w.colliders_) {
    if (!OnMask(layerMask, c->gameObject().layer())) continue;
    Volume3D v = c->WorldVolume();
    float t;
    Vector3 n;
    bool hitIt = v.kind == Volume3D::Kind::Box ? RayBox(ray.origin, dir, v, t, n)
                                               : RaySphere(ray.origin, dir, v, t, n);
    if (!hitIt || t > best || (found && t == best)) continue;
    found = true;
    best = t;
    hit.point = ray.origin + dir * t;
    hit.normal = n;
    hit.distance = t;
    hit.collider = c;
  }
  return found;
}

std::vector<Collider*> Physics::OverlapSphere(Vector3 center, float radius, std::uint32_t layerMask) {
  std::vector<Collider*> out;
  for (Collider* c : Current().colliders_)
    if (OnMask(layerMask, c->gameObject().layer()) && SphereTouches(center, radius, c->WorldVolume()))
      out.push_back(c);
  return out;
}

int Physics::OverlapSphereNonAlloc(Vector3 center, float radius, std::span<Collider*> results,
                                   std::uint32_t layerMask) {
  std::size_t n = 0;
  for (Collider* c : Current().colliders_) {
    if (n == results.size()) break;
    if (OnMask(layerMask, c->gameObject().layer()) && SphereTouches(center, radius, c->WorldVolume()))
      results[n++] = c;
  }
  return static_cast<int>(n);
}

void Physics::FixedStep() {
  // One snapshot of who is where; handlers may enable, disable and move
  // colliders meanwhile, which the next step sees.
  stepColliders_.assign(colliders_.begin(), colliders_.end());
  stepVolumes_.clear();
  for (Collider* c : stepColliders_) stepVolumes_.push_back(c->WorldVolume());

  for (std::size_t ti = 0; ti < stepColliders_.size(); ++ti) {
    Collider& trigger = *stepColliders_[ti];
    if (trigger.world_ != this) continue;
    inside_.clear();
    if (trigger.isTrigger) {
      int layer = trigger.gameObject().layer();
      for (std::size_t ci = 0; ci < stepColliders_.size(); ++ci) {
        Collider* other = stepColliders_[ci];
        if (ci == ti || other->world_ != this || !LayersTouch(layer, other->gameObject().layer())) continue;
        if (VolumesTouch(stepVolumes_[ti], stepVolumes_[ci])) inside_.push_back(other);
      }
    } else if (trigger.occupants_.empty()) {
      continue;
    }
    before_.swap(trigger.occupants_);
    trigger.occupants_.assign(inside_.begin(), inside_.end());
    for (Collider* other : inside_)
      if (!Holds(before_, other) && other->world_ == this)
        Notify(trigger, "OnTriggerEnter", [other](ITriggerHandler& h) { h.OnTriggerEnter(*other); });
    for (Collider* other : inside_)
      if (other->world_ == this && Holds(trigger.occupants_, other))
        Notify(trigger, "OnTriggerStay", [other](ITriggerHandler& h) { h.OnTriggerStay(*other); });
    for (Collider* other : before_)
      if (!Holds(inside_, other))
        Notify(trigger, "OnTriggerExit", [other](ITriggerHandler& h) { h.OnTriggerExit(*other); });
  }
}

}  // namespace engine

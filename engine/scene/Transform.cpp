/*
 * Works out world poses by walking up the parent chain on each call; no world value is cached, so
 * moving a parent shows at once in its descendants. World position code goes through the virtual
 * localPosition and setLocalPosition, which lets RectTransform substitute its anchor layout.
 * Relinking keeps a transform in its parent's children_ or, without a parent, in the scene's
 * roots_, and list order is sibling order.
 */
#include "engine/scene/Transform.h"

#include <algorithm>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {

Transform::Transform() { isTransform_ = true; }

Vector3 Transform::position() const {
  return parent_ ? parent_->TransformPoint(localPosition()) : localPosition();
}

void Transform::setPosition(Vector3 p) {
  setLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p);
}

Quaternion Transform::rotation() const {
  return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

void Transform::setRotation(Quaternion q) {
  localRotation_ = parent_ ? glm::inverse(parent_->rotation()) * q : q;
}

Vector3 Transform::lossyScale() const {
  return parent_ ? parent_->lossyScale() * localScale_ : localScale_;
}

Vector3 Transform::TransformPoint(Vector3 p) const {
  Vector3 local = localPosition() + localRotation_ * (localScale_ * p);
  return parent_ ? parent_->TransformPoint(local) : local;
}

Vector3 Transform::InverseTransformPoint(Vector3 p) const {
  Vector3 inParent = parent_ ? parent_->InverseTransformPoint(p) : p;
  Vector3 v = glm::inverse(localRotation_) * (inParent - localPosition());
  // A zero scale has no inverse, so that axis divides by 1 to stay finite: 6 gives 3 under scale 2
  // but stays 6 under scale 0.
  auto safe = [](float s) { return s != 0.f ? s : 1.f; };
  return {v.x / safe(localScale_.x), v.y / safe(localScale_.y), v.z / safe(localScale_.z)};
}

Matrix4x4 Transform::localToWorldMatrix() const {
  Matrix4x4 local = glm::translate(Matrix4x4(1.f), localPosition()) * glm::mat4_cast(localRotation_) *
                    glm::scale(Matrix4x4(1.f), localScale_);
  return parent_ ? parent_->localToWorldMatrix() * local : local;
}

void Transform::DetachFromParent() {
  auto& list = parent_ ? parent_->children_ : gameObject().scene().roots_;
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
  parent_ = nullptr;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  if (newParent == parent_) return;
  // A cycle would leave root() and the recursive pose methods without an end.
  if (newParent && (newParent == this || newParent->IsChildOf(*this)))
    throw InvalidOperationException("a transform cannot become a child of itself or of its descendant");
  // Read before detaching, because both results depend on the old parent_.
  Vector3 p = position();
  Quaternion r = rotation();
  DetachFromParent();
  parent_ = newParent;
  auto& list = parent_ ? parent_->children_ : gameObject().scene().roots_;
  list.push_back(this);
  // localScale_ is not adjusted, so lossyScale can change under the new parent.
  if (worldPositionStays) {
    setPosition(p);
    setRotation(r);
  }
  gameObject().RefreshActivity();
}

Transform& Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) throw IndexOutOfRangeException("Index was outside the bounds of the array.");
  return *children_[static_cast<size_t>(index)];
}

int Transform::GetSiblingIndex() const {
  const auto& list = parent_ ? parent_->children_ : gameObject().scene().roots_;
  auto it = std::find(list.begin(), list.end(), this);
  return static_cast<int>(it - list.begin());
}

void Transform::SetSiblingIndex(int index) {
  auto& list = parent_ ? parent_->children_ : gameObject().scene().roots_;
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
  // Clamped after the removal: in a list of 4, 3 others remain, so index 9 becomes 3 and lands
  // last.
  index = std::clamp(index, 0, static_cast<int>(list.size()));
  list.insert(list.begin() + index, this);
}

// The first living match at each level is final; a later sibling of the same name is not tried. An
// empty path yields this transform.
Transform* Transform::Find(std::string_view path) const {
  const Transform* at = this;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const Transform* next = nullptr;
    for (Transform* c : at->children_)
      if (c->IsAlive() && c->gameObject().name() == part) {
        next = c;
        break;
      }
    if (!next) return nullptr;
    at = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<Transform*>(at);
}

Transform& Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return *t;
}

bool Transform::IsChildOf(const Transform& other) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == &other) return true;
  return false;
}

const RectTransform* RectTransform::ParentRect() const { return dynamic_cast<const RectTransform*>(parent()); }

Vector2 RectTransform::size() const {
  const RectTransform* p = ParentRect();
  if (!p) return sizeDelta;
  // Anchors 0 to 1 in a parent 200 wide with sizeDelta -20 give 180.
  return (anchorMax - anchorMin) * p->size() + sizeDelta;
}

// Callers check ParentRect() first, since p is dereferenced here. With a parent 200 wide and a
// centre pivot, pmin is -100; anchors 0.25 and 0.75 give -50 and 50, and pivot 0 picks -50.
Vector2 RectTransform::AnchorReference() const {
  const RectTransform* p = ParentRect();
  Vector2 ps = p->size();
  Vector2 pmin = -p->pivot * ps;
  Vector2 amin = pmin + ps * anchorMin;
  Vector2 amax = pmin + ps * anchorMax;
  return amin + (amax - amin) * pivot;
}

Vector3 RectTransform::localPosition() const {
  if (!ParentRect()) return Transform::localPosition();
  Vector2 p = AnchorReference() + anchored_;
  return {p.x, p.y, Transform::localPosition().z};
}

void RectTransform::setLocalPosition(Vector3 p) {
  if (!ParentRect()) {
    Transform::setLocalPosition(p);
    return;
  }
  // Solves localPosition for anchored_, so reading back returns p; x and y are kept there and only
  // z in the base.
  anchored_ = Vector2(p.x, p.y) - AnchorReference();
  Transform::setLocalPosition({0, 0, p.z});
}

Rect RectTransform::rect() const {
  Vector2 s = size();
  return {-pivot * s, (Vector2(1, 1) - pivot) * s};
}

Rect RectTransform::worldRect() const {
  Vector3 p = position();
  Vector3 scale = lossyScale();
  Rect r = rect();
  Vector2 sc(scale.x, scale.y);
  Vector2 a = Vector2(p.x, p.y) + r.min * sc;
  Vector2 b = Vector2(p.x, p.y) + r.max * sc;
  // A negative scale swaps the corners, so they are sorted again. Rotation is not applied.
  return {glm::min(a, b), glm::max(a, b)};
}

}  // namespace engine

/*
 * Converts points between world, view, viewport and screen space, and keeps the shared list of
 * enabled cameras. A world point is moved into view space by the camera's position and rotation,
 * divided by the view's half extents, then scaled to pixels; the inverse functions undo these
 * steps in the opposite order. The object's scale plays no part.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/FieldVisitor.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"

namespace engine {

Camera* Camera::main() {
  for (Camera* c : cameras_)
    if (c->gameObject().CompareTag("MainCamera")) return c;
  return cameras_.empty() ? nullptr : cameras_.front();
}

void Camera::OnEnable() {
  // A repeated enable keeps the camera's place in the list instead of adding it twice.
  if (std::find(cameras_.begin(), cameras_.end(), this) == cameras_.end()) cameras_.push_back(this);
}

void Camera::OnDisable() { std::erase(cameras_, this); }

float Camera::aspect() const { return static_cast<float>(Screen::width()) / static_cast<float>(Screen::height()); }

Vector3 Camera::ViewToViewport(Vector3 view) const {
  float halfH = orthographic ? orthographicSize : view.z * std::tan(fieldOfView * 0.5f * math::kDeg2Rad);
  float halfW = halfH * aspect();
  // A point on the camera plane has no screen position; keep the result finite.
  if (halfH == 0.f) return {0.5f, 0.5f, view.z};
  // With orthographicSize 5, a view y of 5 gives 0.5 + 0.5 * 5 / 5 = 1, the top edge, and -5 gives
  // 0.
  return {0.5f + 0.5f * view.x / halfW, 0.5f + 0.5f * view.y / halfH, view.z};
}

Vector3 Camera::ViewportToView(Vector3 viewport) const {
  float halfH = orthographic ? orthographicSize : viewport.z * std::tan(fieldOfView * 0.5f * math::kDeg2Rad);
  float halfW = halfH * aspect();
  return {(viewport.x * 2.f - 1.f) * halfW, (viewport.y * 2.f - 1.f) * halfH, viewport.z};
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
  const Transform& t = transform();
  Vector3 view = glm::inverse(t.rotation()) * (world - t.position());
  return ViewToViewport(view);
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  Vector3 vp = WorldToViewportPoint(world);
  return {vp.x * static_cast<float>(Screen::width()), vp.y * static_cast<float>(Screen::height()), vp.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
  const Transform& t = transform();
  return t.position() + t.rotation() * ViewportToView(viewport);
}

Vector3 Camera::ScreenToWorldPoint(Vector3 s) const {
  return ViewportToWorldPoint(
      {s.x / static_cast<float>(Screen::width()), s.y / static_cast<float>(Screen::height()), s.z});
}

Ray Camera::ScreenPointToRay(Vector2 screen) const {
  Vector3 origin = ScreenToWorldPoint({screen.x, screen.y, nearClipPlane});
  // In perspective the direction runs from the camera's position to the near-plane point, so
  // nearClipPlane must not be zero, or there is no vector to normalize.
  Vector3 direction = orthographic ? transform().forward() : glm::normalize(origin - transform().position());
  return {origin, direction};
}

void Camera::Visit(FieldVisitor& v) {
  Field(v, "fieldOfView", fieldOfView);
  Field(v, "nearClipPlane", nearClipPlane);
  Field(v, "farClipPlane", farClipPlane);
  Field(v, "orthographic", orthographic);
  Field(v, "orthographicSize", orthographicSize);
  Field(v, "backgroundColor", backgroundColor);
  // The default mask passes through as 4294967295, and casting back keeps the low 32 bits.
  std::int64_t mask = cullingMask;  // the visitor has no unsigned kind
  Field(v, "cullingMask", mask);
  cullingMask = static_cast<std::uint32_t>(mask);
  Field(v, "postProcessProfile", postProcessProfile);
}

}  // namespace engine

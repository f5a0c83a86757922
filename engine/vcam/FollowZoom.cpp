/*
 * Sets a camera's field of view from its distance to the target its rig follows.
 */
#include "engine/vcam/FollowZoom.h"

#include <cmath>

#include "engine/assets/FieldVisitor.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/vcam/VirtualCamera.h"

namespace engine {

void FollowZoom::Visit(FieldVisitor& v) {
  Field(v, "width", width);
  Field(v, "minFOV", minFOV);
  Field(v, "maxFOV", maxFOV);
}

void FollowZoom::LateUpdate() {
  if (width <= 0.f) return;
  auto* camera = GetComponent<Camera>();
  auto* rig = GetComponent<VirtualCamera>();
  if (!camera || !rig || !rig->follow) return;
  // The rig moves after all LateUpdates, so this measures from where it stood last frame.
  float distance = glm::length(rig->follow->position() - transform().position());
  float aspect = camera->aspect();
  if (distance <= math::kEpsilon || aspect <= 0.f) return;
  // With width 2, distance 10 and aspect 0.5 the view is 4 units high, so this gives 2 ×
  // atan(0.2), about 22.6 degrees.
  float fov = 2.f * std::atan(width / (2.f * distance * aspect)) * math::kRad2Deg;
  camera->fieldOfView = math::Clamp(fov, minFOV, maxFOV);
}

}  // namespace engine

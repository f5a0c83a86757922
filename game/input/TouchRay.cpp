#include "game/input/TouchRay.h"

#include "core/common/LayerMaskList.h"
#include "engine/queries/Collider.h"
#include "engine/queries/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "game/input/ITouchable.h"

namespace Quenvar::Game {

bool TouchAlongRay(const engine::Camera& camera, engine::Vector2 screenPosition, float maxDistance) {
  engine::RaycastHit hit;
  if (!engine::Physics::Raycast(camera.ScreenPointToRay(screenPosition), maxDistance,
                                ::Quenvar::IDS::LayerMaskList::Touchable(), hit))
    return false;
  auto* touchable = hit.collider->gameObject().GetComponent<::Quenvar::ITouchable>();
  if (!touchable) return false;
  touchable->Touch();
  return true;
}

}  // namespace Quenvar::Game

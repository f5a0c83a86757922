#include "game/hud/MaxShadowDistanceController.h"

#include "engine/scene/Transform.h"

namespace Quenvar::Game {

void MaxShadowDistanceController::LateUpdate() { assets->shadowDistance = cam->position().y + offset; }

}  // namespace Quenvar::Game

#pragma once
#include "engine/math/Math.h"

namespace engine {
class Camera;
}

namespace Quenvar::Game {

/// Casts the camera's ray through the screen point `screenPosition` up to
/// `maxDistance` against the "Touchable" layer and calls `Touch` on the
/// first `ITouchable` of the nearest hit's object. False when nothing was
/// hit or the hit object has no `ITouchable`.
bool TouchAlongRay(const engine::Camera& camera, engine::Vector2 screenPosition, float maxDistance);

}  // namespace Quenvar::Game

#include "game/insects/Zones.h"

#include "engine/nav/PathFinder.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Collision2D.h"
#include "engine/scene/GameObject.h"
#include "game/insects/Insects.h"

namespace Quenvar::Game {

namespace {
// Paths searched from now on avoid the collider's box.
void UpdateGraphUnder(engine::Collider2D* collider) {
  if (!collider) return;  // enabled before injection: the scan after the world load covers it
  if (auto* finder = engine::PathFinder::Active()) finder->UpdateGraphs(collider->bounds());
}
}  // namespace

void ObstacleKill::Construct() { _collider = &GetRequiredComponent<engine::Collider2D>(); }
void ObstacleKill::OnEnable() { UpdateGraphUnder(_collider); }
void ObstacleKill::OnCollisionEnter2D(engine::Collision2D& collision) {
  if (collision.collider) InsectManager::TryToDestroy(*collision.collider, true);
}

void HiddeObstacle::Construct() { _collider = &GetRequiredComponent<engine::Collider2D>(); }
void HiddeObstacle::OnEnable() { UpdateGraphUnder(_collider); }

void DeadZoneDispatcher::OnTriggerEnter2D(engine::Collider2D& other) { InsectManager::TryToDestroy(other, false); }

void TargetReachDispatcher::Construct(::Quenvar::SDK::ISignal& signal) {
  _gameStatusDispatcher = &signal.GetDispatcher<GameStatus>();
}

void TargetReachDispatcher::OnTriggerEnter2D(engine::Collider2D&) {
  if (_gameStatusDispatcher && _gameStatusDispatcher->Value() == GameStatus::Running)
    _gameStatusDispatcher->Value(GameStatus::Fail);
}

}  // namespace Quenvar::Game

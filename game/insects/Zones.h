#pragma once
#include "core/signal/ISignal.h"
#include "engine/physics2d/ICollision2DHandler.h"
#include "engine/physics2d/ITrigger2DHandler.h"
#include "engine/scene/Component.h"
#include "game/flow/GameStatus.h"

namespace engine {
class Collider2D;
}

namespace Quenvar::Game {

/// Crushes any insect that collides with it; paths avoid it.
class ObstacleKill : public engine::Component, public engine::ICollision2DHandler {
 public:
  using RequiredComponents = engine::Requires<engine::Collider2D>;
  void Construct();
  void OnEnable() override;
  void OnCollisionEnter2D(engine::Collision2D& collision) override;

 private:
  engine::Collider2D* _collider = nullptr;
};

/// Only blocks paths.
class HiddeObstacle : public engine::Component {
 public:
  using RequiredComponents = engine::Requires<engine::Collider2D>;
  void Construct();
  void OnEnable() override;

 private:
  engine::Collider2D* _collider = nullptr;
};

/// Insects that enter fall.
class DeadZoneDispatcher : public engine::Component, public engine::ITrigger2DHandler {
 public:
  void OnTriggerEnter2D(engine::Collider2D& other) override;
};

/// Anything that enters while the level runs fails it.
class TargetReachDispatcher : public engine::Component, public engine::ITrigger2DHandler {
 public:
  void Construct(::Quenvar::SDK::ISignal& signal);
  void OnTriggerEnter2D(engine::Collider2D& other) override;

 private:
  ::Quenvar::SDK::ISignalDispatcher<GameStatus>* _gameStatusDispatcher = nullptr;
};

}  // namespace Quenvar::Game

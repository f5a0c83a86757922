#pragma once
#include <cstdint>
#include <stack>
#include <vector>

#include "core/common/PCGHash.h"
#include "core/signal/ISignal.h"
#include "engine/assets/FieldVisitor.h"
#include "engine/math/Math.h"
#include "engine/rx/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "game/insects/InsectDestroyMessage.h"
#include "kit/effects/IParticles.h"

namespace engine {
class Animator;
class Collider2D;
class FeedbackPlayer;
class PathAgent;
class Rigidbody2D;
}  // namespace engine


namespace Quenvar::Game {

class InsectManager;

/// The world's target: hands each insect a destination near it. Published
/// on its own channel as a handle, which reads null once it is gone.
class TargetPoint : public engine::Component {
 public:
  float radius = 1;

  void Visit(engine::FieldVisitor& v) override { engine::Field(v, "radius", radius); }
  void Construct(::Quenvar::SDK::ISignal& signal);
  /// A point in the square of half side `radius` around the target.
  engine::Vector3 GetPosition();

 private:
  engine::Transform* _tr = nullptr;
  ::Quenvar::SDK::PCGHash _hash{123456789u, 987654321u};
};

/// Re-plans one insect per physics step, in turn.
class InsectAIPathUpdateScheduler : public engine::Component {
 public:
  void Construct(::Quenvar::SDK::ISignal& signal);
  std::int32_t Add(InsectManager& insect);
  void Remove(std::int32_t slot);
  void FixedUpdate() override;
  std::size_t slotCount() const { return _data.size(); }

 private:
  std::vector<engine::Handle<InsectManager>> _data;
  std::stack<std::int32_t, std::vector<std::int32_t>> _removeIndex;
  std::int32_t _nextCheckIndex = 0;
};

/// The particle service's pools an insect places when it dies, taken and
/// checked once for the game (a single of the game's container) instead of
/// at every spawn: the service makes its pools once and keeps them.
class InsectBloodPools {
 public:
  using EffectPool = ::Quenvar::SDK::CircularPool::ICircularPool<::Quenvar::SDK::ParticleController>;

  /// Takes the pools of `InsectBloodFx` and `InsectBloodPuddleFx`; throws
  /// InvalidOperationException naming the one the particle service lacks.
  void Construct(::Quenvar::SDK::IParticles& particles);
  EffectPool& blood() const { return *_blood; }
  EffectPool& puddle() const { return *_puddle; }

 private:
  EffectPool* _blood = nullptr;
  EffectPool* _puddle = nullptr;
};

/// An insect: placed by the spawner, sent toward the target, walked by its
/// path agent, frozen with game time, and destroyed exactly once.
class InsectManager : public engine::Component {
 public:
  using RequiredComponents = engine::Requires<engine::Collider2D, engine::Rigidbody2D, engine::PathAgent>;
  float speed = 1;
  std::int32_t mass = 1;
  float sizeMult = 1;
  engine::Handle<engine::FeedbackPlayer> playerShow;
  float fallingSpeed = 2;

  void Visit(engine::FieldVisitor& v) override;
  /// The blood pools come set up and checked, so a spawn only takes them.
  void Construct(::Quenvar::SDK::ISignal& signal, InsectBloodPools& bloodPools);
  void Place(engine::Vector3 position);
  void DestroySelf(bool crushed);
  void DestroyCrushed();
  void PredDestroy();
  /// Kills the insect of `collider`'s object, if it is one.
  static void TryToDestroy(engine::Collider2D& collider, bool crushed);
  void UpdatePath();
  /// Applies `mass` and `sizeMult` to the body, first child, agent and collider.
  void Refresh();
  void FixedUpdate() override;
  void Update() override;

  bool isDestroyed() const { return _isDestroyed; }
  std::int32_t schedulerId() const { return _schedulerId; }
  engine::PathAgent& agent() const { return *_aiPath; }

 private:
  ::Quenvar::SDK::ISignalDispatcher<engine::Handle<TargetPoint>>* _targetPointDispatcher = nullptr;
  ::Quenvar::SDK::ISignalDispatcher<InsectDestroyMessage>* _insectDestroyMessageDispatcher = nullptr;
  ::Quenvar::SDK::ISignalDispatcher<engine::Handle<InsectAIPathUpdateScheduler>>* _insectAIPathUpdateSchedulerDispatcher = nullptr;
  engine::PathAgent* _aiPath = nullptr;
  engine::Transform* _tr = nullptr;
  bool _isDestroyed = false;
  std::int32_t _schedulerId = -1;
  engine::Collider2D* _collider2d = nullptr;
  engine::Rigidbody2D* _rb2 = nullptr;
  // The particle service's pools, which live for the whole run.
  InsectBloodPools::EffectPool* _bloodFxPool = nullptr;
  InsectBloodPools::EffectPool* _bloodPuddleFxPool = nullptr;
  bool _falling = false;
  engine::rx::Disposable _placement;
};

/// Switches the walk animation on while its insect moves.
class InsectAnimationController : public engine::Component {
 public:
  void Awake() override;
  void FixedUpdate() override;

 private:
  engine::Animator* _animator = nullptr;
  engine::Transform* _tr = nullptr;
  engine::Vector3 _currentPosition{0, 0, 0};
};

}  // namespace Quenvar::Game

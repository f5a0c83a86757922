#pragma once
#include <array>
#include <memory>
#include <vector>

#include "core/signal/ISignal.h"
#include "engine/assets/FieldVisitor.h"
#include "engine/math/Math.h"
#include "engine/rx/Disposable.h"
#include "engine/scene/Component.h"
#include "game/progression/IdleLevel.h"

namespace engine {
class Collider;
class Material;
class MeshFilter;
class MeshRenderer;
class Rigidbody2D;
class SplineComputer;
class SplineMesh;
class SplineRenderer;
}  // namespace engine

namespace Quenvar::Game {



/// A drawn wall: a still body along a spline while drawn; at release a
/// dynamic body with an edge collider, pushed along the ground's up and
/// removed after its life, when too far away, or when the level stops.
class Wall : public engine::Component {
 public:
  using RequiredComponents = engine::Requires<engine::SplineComputer, engine::SplineMesh, engine::Rigidbody2D, engine::MeshRenderer, engine::MeshFilter>;
  float pushSpeed = 3;
  float pushAcceleration = 2;

  void Visit(engine::FieldVisitor& v) override {
    engine::Field(v, "pushSpeed", pushSpeed);
    engine::Field(v, "pushAcceleration", pushAcceleration);
  }
  void Awake() override;
  void Construct(::Quenvar::SDK::ISignal& signal, IdleLevelGroup& levelGroup);
  void OnDestroy() override;

  /// The zone colour at a fixed alpha of 0.15.
  void SetColor(engine::Color c);
  void AddPoint(int index, engine::Vector3 position);
  void AddLengthPoint(int index, engine::Vector3 position);
  static float CalculatePathLength(const std::vector<engine::Vector3>& points);
  float PathLength() const { return _pathLength; }
  const std::vector<engine::Vector3>& lengthPoints() const { return _lengthPoints; }
  /// The up of the ground under the first point, else (0, 1, 0).
  engine::Vector3 GetMovingDirection();
  void Release(float mult);
  bool IsReleased() const { return _released; }
  engine::Color color() const;

 private:
  void UpdateEdgeColliders();
  void RxTick();

  engine::SplineComputer* _spline = nullptr;
  engine::SplineMesh* _splineMesh = nullptr;
  float _pathLength = 0;
  std::vector<engine::Vector3> _lengthPoints;
  engine::Rigidbody2D* _rb = nullptr;
  engine::SplineRenderer* _splineRenderer = nullptr;
  engine::Vector2 _spawnPosition{0, 0};
  IdleLevelGroup* _levelGroup = nullptr;
  std::array<engine::Collider*, 1> _collider{};
  engine::MeshRenderer* _mr = nullptr;
  engine::MeshFilter* _mf = nullptr;
  std::shared_ptr<engine::Material> _material;
  bool _released = false;
};

/// Pushes a released wall every physics step, ramping its speed and easing
/// its mass toward the target.
class WallPusher : public engine::Component {
 public:
  using RequiredComponents = engine::Requires<engine::Rigidbody2D>;
  void Awake() override;
  void FixedUpdate() override;
  void SetDirection(engine::Vector3 dir);
  void SetMaxSpeed(float v) { _maxSpeed = v; }
  void SetAcceleration(float v) { _acceleration = v; }
  void SetMass(float v) { _targetMass = v; }
  float speed() const { return _speed; }
  /// Below this the target mass is raised, so a wall never becomes massless.
  static constexpr float kMinMass = 0.01f;

 private:
  engine::Rigidbody2D* _rb = nullptr;
  engine::Vector3 _dir{0, 0, 1};
  float _maxSpeed = 1;
  float _speed = 1;
  float _acceleration = 0;
  float _targetMass = 1;
};

/// Removes a released wall after its life of game time.
class WallLife : public engine::Component {
 public:
  void SetLife(float v) { _life = v; }
  float life() const { return _life; }
  void Update() override;

 private:
  float _life = 0;
};

}  // namespace Quenvar::Game

#include "game/walls/Wall.h"

#include <algorithm>

#include "core/common/LayerMaskList.h"
#include "core/common/QvTime.h"
#include "engine/physics2d/EdgeCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/queries/Collider.h"
#include "engine/queries/Physics.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/rx/Observables.h"
#include "engine/scene/AddTo.h"
#include "engine/scene/GameObject.h"
#include "engine/spline/SplineComputer.h"
#include "engine/spline/SplineMesh.h"
#include "engine/spline/SplineRenderer.h"
#include "game/flow/GameStatus.h"
#include "game/progression/IdleLevel.h"

namespace Quenvar::Game {

void Wall::Awake() {
  _spline = &GetRequiredComponent<engine::SplineComputer>();
  _splineRenderer = GetComponent<engine::SplineRenderer>();
  _splineMesh = &GetRequiredComponent<engine::SplineMesh>();
  _rb = &GetRequiredComponent<engine::Rigidbody2D>();
  _mr = &GetRequiredComponent<engine::MeshRenderer>();
  _mf = &GetRequiredComponent<engine::MeshFilter>();
  _lengthPoints.clear();
  _pathLength = 0;
  _rb->setBodyType(engine::RigidbodyType2D::Kinematic);
  // Each wall its own material, so each has its own colour.
  _material = _mr->sharedMaterial() ? std::make_shared<engine::Material>(*_mr->sharedMaterial())
                                    : std::make_shared<engine::Material>();
  _mr->setSharedMaterial(_material);
  // The ribbon goes to the mesh renderer and stays after the spline is gone.
  engine::MeshFilter* mf = _mf;
  _splineMesh->SetOnMeshBuilt([mf](const engine::MeshData& data) {
    engine::Mesh& mesh = mf->mesh();
    mesh.Clear();
    mesh.SetVertices(data.vertices);
    mesh.SetTriangles(std::vector<int>(data.triangles.begin(), data.triangles.end()));
    mesh.SetUVs(data.uv);
  });
}

void Wall::Construct(::Quenvar::SDK::ISignal& signal, IdleLevelGroup& levelGroup) {
  _levelGroup = &levelGroup;
  engine::Handle<engine::GameObject> self(gameObject());
  engine::AddTo(signal.GetObservable<GameStatus>().Subscribe([self](GameStatus s) {
    if (s != GameStatus::Running)
      if (auto* go = self.get()) engine::Destroy(*go);
  }),
                *this);
}

void Wall::OnDestroy() { _material.reset(); }

void Wall::SetColor(engine::Color c) {
  if (_material) _material->SetColor("_BaseColor", {c.r, c.g, c.b, 0.15f});
}

engine::Color Wall::color() const { return _material->GetColor("_BaseColor"); }

void Wall::AddLengthPoint(int index, engine::Vector3 position) {
  if (index >= 0 && static_cast<size_t>(index) < _lengthPoints.size()) _lengthPoints[static_cast<size_t>(index)] = position;
  else _lengthPoints.push_back(position);
}

void Wall::AddPoint(int index, engine::Vector3 position) {
  AddLengthPoint(index, position);
  engine::SplinePoint p;
  p.position = position;
  p.normal = {0, 0, -1};
  p.size = 1;
  p.color = engine::Color(0, 0, 0, 0);
  p.tangent = p.tangent2 = {0, 0, 0};
  int at = std::clamp(index, 0, _spline->pointCount());
  _spline->SetPoint(at, p);
  _spline->Rebuild();
  _pathLength = CalculatePathLength(_lengthPoints);
}

float Wall::CalculatePathLength(const std::vector<engine::Vector3>& points) {
  float total = 0;
  for (size_t i = 1; i < points.size(); ++i) total += glm::length(points[i] - points[i - 1]);
  return total;
}

void Wall::UpdateEdgeColliders() {
  std::vector<engine::Vector2> pts;
  pts.reserve(_lengthPoints.size());
  for (const auto& p : _lengthPoints) pts.emplace_back(p.x, p.y);
  // A wall of fewer than two distinct points touches nothing: no shape at all.
  int distinct = 0;
  for (size_t i = 0; i < pts.size() && distinct < 2; ++i)
    if (i == 0 || glm::length(pts[i] - pts[0]) > engine::EdgeCollider2D::kMinPointDistance) ++distinct;
  if (distinct < 2) return;
  // Points are in world units; the collider is on the wall object, which sits at its own place.
  engine::Vector3 origin = transform().position();
  for (auto& p : pts) p -= engine::Vector2(origin.x, origin.y);
  auto* edge = GetComponent<engine::EdgeCollider2D>();
  if (!edge) edge = &gameObject().AddComponent<engine::EdgeCollider2D>();
  edge->setPoints(std::move(pts));
}

engine::Vector3 Wall::GetMovingDirection() {
  if (_lengthPoints.empty()) return {0, 1, 0};
  int n = engine::Physics::OverlapSphereNonAlloc(_lengthPoints.front(), 1.f, _collider,
                                                 ::Quenvar::IDS::LayerMaskList::RaycastGround());
  if (n > 0 && _collider[0]) return _collider[0]->transform().up();
  return {0, 1, 0};
}

void Wall::Release(float mult) {
  if (_released) return;
  _released = true;
  if (_splineRenderer) _splineRenderer->setEnabled(false);
  UpdateEdgeColliders();
  auto& pusher = gameObject().AddComponent<WallPusher>();
  auto& life = gameObject().AddComponent<WallLife>();
  life.SetLife(_levelGroup->Get(IdleLevelId::Life)->Value());
  engine::Destroy(*_spline);
  engine::Destroy(*_splineMesh);
  _spline = nullptr;
  _splineMesh = nullptr;
  _splineRenderer = nullptr;
  pusher.SetAcceleration(pushAcceleration);
  pusher.SetMaxSpeed(pushSpeed);
  pusher.SetMass(_levelGroup->Get(IdleLevelId::Force)->Value() * mult);
  pusher.SetDirection(GetMovingDirection());
  _spawnPosition = _rb->position();
  _rb->setVelocity({0, 0});
  _rb->setAngularDrag(0);
  _rb->setBodyType(engine::RigidbodyType2D::Dynamic);
  engine::AddTo(engine::rx::Observables::Interval(1.0).Subscribe([this](std::int64_t) { RxTick(); }), *this);
}

void Wall::RxTick() {
  engine::Vector2 d = _rb->position() - _spawnPosition;
  if (glm::dot(d, d) > 3000.f) engine::Destroy(gameObject());
}

void WallPusher::Awake() {
  _rb = &GetRequiredComponent<engine::Rigidbody2D>();
  _maxSpeed = 1;
  _speed = 1;
  _dir = {0, 0, 1};
}

void WallPusher::SetDirection(engine::Vector3 dir) {
  _dir = dir;
  _rb->setMass(1);
}

void WallPusher::FixedUpdate() {
  float dt = ::Quenvar::Sdk::QvTime::fixedDeltaTime();
  if (dt <= 0) {
    // Game time stands still: so does the wall, and nothing pushes it.
    _rb->setVelocity({0, 0});
    _rb->setAngularVelocity(0);
    return;
  }
  if (_maxSpeed > _speed) _speed += dt * _acceleration * _acceleration;
  float target = std::max(_targetMass, kMinMass);
  float m = _rb->mass();
  m += (target - m) * engine::math::Clamp01(dt * _speed);
  _rb->setMass(m);
  _rb->AddForce({_dir.x * m * _speed, _dir.y * m * _speed});
}

void WallLife::Update() {
  _life -= ::Quenvar::Sdk::QvTime::deltaTime();
  if (_life < 0) engine::Destroy(gameObject());
}

}  // namespace Quenvar::Game

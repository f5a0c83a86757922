#include "game/insects/Insects.h"

#include <string>
#include <utility>

#include "core/common/QvTime.h"
#include "engine/Exceptions.h"
#include "engine/anim/Animator.h"
#include "engine/feedback/FeedbackPlayer.h"
#include "engine/nav/PathAgent.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/rx/Observables.h"
#include "engine/scene/AddTo.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "kit/effects/IParticles.h"
#include "kit/effects/ParticleController.h"

namespace Quenvar::Game {

using ::Quenvar::IDS::ParticleId;
using ::Quenvar::Sdk::QvTime;

void TargetPoint::Construct(::Quenvar::SDK::ISignal& signal) {
  _tr = &transform();
  signal.GetDispatcher<engine::Handle<TargetPoint>>().Value(engine::Handle<TargetPoint>(this));
}

engine::Vector3 TargetPoint::GetPosition() {
  float dx = _hash.Range(-radius, radius);
  float dy = _hash.Range(-radius, radius);
  engine::Vector3 p = _tr->position();
  return {p.x + dx, p.y + dy, p.z};
}

void InsectAIPathUpdateScheduler::Construct(::Quenvar::SDK::ISignal& signal) {
  _data.reserve(128);
  signal.GetDispatcher<engine::Handle<InsectAIPathUpdateScheduler>>().Value(
      engine::Handle<InsectAIPathUpdateScheduler>(this));
}

std::int32_t InsectAIPathUpdateScheduler::Add(InsectManager& insect) {
  if (!_removeIndex.empty()) {
    std::int32_t slot = _removeIndex.top();
    _removeIndex.pop();
    _data[static_cast<std::size_t>(slot)].Reset(&insect);
    return slot;
  }
  _data.emplace_back(&insect);
  return static_cast<std::int32_t>(_data.size() - 1);
}

void InsectAIPathUpdateScheduler::Remove(std::int32_t slot) {
  if (slot < 0 || static_cast<std::size_t>(slot) >= _data.size())
    throw engine::IndexOutOfRangeException("re-plan slot " + std::to_string(slot));
  _removeIndex.push(slot);
  _data[static_cast<std::size_t>(slot)].Reset();
}

void InsectAIPathUpdateScheduler::FixedUpdate() {
  if (_data.empty()) return;
  auto index = static_cast<std::size_t>(static_cast<std::uint32_t>(_nextCheckIndex) % _data.size());
  ++_nextCheckIndex;
  if (InsectManager* insect = _data[index].get()) insect->agent().SearchPath();
}

void InsectManager::Visit(engine::FieldVisitor& v) {
  engine::Field(v, "speed", speed);
  engine::Field(v, "mass", mass);
  engine::Field(v, "sizeMult", sizeMult);
  engine::Field(v, "playerShow", playerShow);
  engine::Field(v, "fallingSpeed", fallingSpeed);
}

void InsectBloodPools::Construct(::Quenvar::SDK::IParticles& particles) {
  // Taken and checked here, so an effect missing from the particle settings
  // stops the set-up instead of an insect's first kill.
  for (auto [id, pool] : {std::pair{ParticleId::InsectBloodFx, &_blood},
                          std::pair{ParticleId::InsectBloodPuddleFx, &_puddle}}) {
    try {
      *pool = particles.GetPool(id);
    } catch (const engine::IndexOutOfRangeException&) {
      *pool = nullptr;  // settings that end before the id: no pool either
    }
    if (!*pool)
      throw engine::InvalidOperationException(
          std::string("the particle settings have no pool of ") +
          (id == ParticleId::InsectBloodFx ? "InsectBloodFx" : "InsectBloodPuddleFx") +
          ", which an insect plays when it dies");
  }
}

void InsectManager::Construct(::Quenvar::SDK::ISignal& signal, InsectBloodPools& bloodPools) {
  _bloodFxPool = &bloodPools.blood();
  _bloodPuddleFxPool = &bloodPools.puddle();
  _collider2d = &GetRequiredComponent<engine::Collider2D>();
  _rb2 = &GetRequiredComponent<engine::Rigidbody2D>();
  _tr = &transform();
  _aiPath = &GetRequiredComponent<engine::PathAgent>();
  _targetPointDispatcher = &signal.GetDispatcher<engine::Handle<TargetPoint>>();
  _insectDestroyMessageDispatcher = &signal.GetDispatcher<InsectDestroyMessage>();
  _insectAIPathUpdateSchedulerDispatcher = &signal.GetDispatcher<engine::Handle<InsectAIPathUpdateScheduler>>();
  _isDestroyed = false;
}

void InsectManager::Place(engine::Vector3 position) {
  _tr->setPosition({position.x, position.y, 0});
  if (auto* show = playerShow.get()) show->PlayFeedbacks();
  _placement.Dispose();
  _placement = engine::rx::Observables::Timer(0.5).Subscribe([this](engine::rx::Unit) {
    if (TargetPoint* target = _targetPointDispatcher->Value().get()) _aiPath->setDestination(target->GetPosition());
    _aiPath->setMaxSpeed(speed);
    _aiPath->SearchPath();
    if (InsectAIPathUpdateScheduler* scheduler = _insectAIPathUpdateSchedulerDispatcher->Value().get())
      _schedulerId = scheduler->Add(*this);
  });
  engine::AddTo(_placement, *this);
}

void InsectManager::FixedUpdate() {
  if (_aiPath) _aiPath->setIsStopped(QvTime::scale == 0.f);
}

void InsectManager::Update() {
  if (_falling) {
    engine::Vector3 p = _tr->position();
    _tr->setPosition({p.x, p.y, p.z + fallingSpeed * QvTime::deltaTime()});
  }
}

void InsectManager::DestroySelf(bool crushed) {
  if (_isDestroyed) return;
  _isDestroyed = true;
  _insectDestroyMessageDispatcher->Value(InsectDestroyMessage(_tr->position(), true));
  if (_schedulerId >= 0) {
    if (InsectAIPathUpdateScheduler* scheduler = _insectAIPathUpdateSchedulerDispatcher->Value().get())
      scheduler->Remove(_schedulerId);
    _schedulerId = -1;
  }
  if (crushed) DestroyCrushed();
  else PredDestroy();
}

void InsectManager::DestroyCrushed() {
  engine::Vector3 at = _tr->position();
  _bloodFxPool->Get().Place(at);
  _bloodPuddleFxPool->Get().Place(at);
  engine::Destroy(gameObject());
}

void InsectManager::PredDestroy() {
  _rb2->setMass(1);
  _aiPath->setIsStopped(true);
  engine::Handle<engine::Collider2D> collider(_collider2d);
  engine::AddTo(engine::rx::Observables::Timer(0.15).Subscribe([collider](engine::rx::Unit) {
    if (auto* c = collider.get()) c->setEnabled(false);
  }),
                *this);
  _falling = true;
  engine::AddTo(engine::rx::Observables::Timer(0.5).Subscribe([this](engine::rx::Unit) {
    _falling = false;
    engine::Destroy(gameObject());
  }),
                *this);
}

void InsectManager::TryToDestroy(engine::Collider2D& collider, bool crushed) {
  if (auto* insect = collider.GetComponent<InsectManager>()) insect->DestroySelf(crushed);
}

void InsectManager::UpdatePath() { _aiPath->SearchPath(); }

void InsectManager::Refresh() {
  GetRequiredComponent<engine::Rigidbody2D>().setMass(static_cast<float>(mass));
  if (transform().childCount() > 0) transform().GetChild(0).setLocalScale({sizeMult, sizeMult, sizeMult});
  GetRequiredComponent<engine::PathAgent>().setRadius(sizeMult * 0.5f);
  if (auto* circle = GetComponent<engine::CircleCollider2D>()) circle->setRadius(sizeMult * 0.6f);
}

void InsectAnimationController::Awake() {
  _tr = &transform();
  _currentPosition = _tr->position();
  _animator = GetComponent<engine::Animator>();
}

void InsectAnimationController::FixedUpdate() {
  engine::Vector3 p = _tr->position();
  engine::Vector3 d = p - _currentPosition;
  bool moving = glm::dot(d, d) > 0;
  static const int kSpeed = engine::Animator::StringToHash("speed");
  if (_animator) _animator->SetFloat(kSpeed, moving ? 1.f : 0.f);
  _currentPosition = p;
}

}  // namespace Quenvar::Game

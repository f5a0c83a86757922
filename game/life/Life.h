#pragma once
#include "core/signal/ISignal.h"
#include "engine/assets/FieldVisitor.h"
#include "engine/queries/ITriggerHandler.h"
#include "engine/rx/BehaviorSubject.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "game/flow/GameStatus.h"
#include "kit/ui/Progression.h"

namespace Quenvar::Game {

class IdleLevel;
class IdleLevelGroup;

/// The player's pool of life, in seconds of drain.
class Life {
 public:
  void Reset() { _subject.OnNext(_max); }
  void SetLife(float lifeAmount) {
    _max = lifeAmount;
    Reset();
  }
  void SetMax(float max) { _max = max; }
  /// May go below 0.
  void Remove(float lifeToTake) { _subject.OnNext(_subject.Value() - lifeToTake); }
  bool IsDead() const { return _subject.Value() <= 0; }
  bool IsFull() const { return _subject.Value() >= _max; }
  float Max() const { return _max; }
  float Current() const { return _subject.Value(); }
  /// The current life at once, then every change.
  engine::rx::Observable<float> Observable() const { return _subject.AsObservable(); }

 private:
  float _max = 1;
  engine::rx::BehaviorSubject<float> _subject{1.f};
};

/// Drains life while something stays inside its trigger, after a grace
/// time; fails the level when the pool is empty.
class LifeBorderTrigger : public engine::Component, public engine::ITriggerHandler {
 public:
  float timeToStarLoseLife = 0.25f;

  void Visit(engine::FieldVisitor& v) override {
    engine::Field(v, "timeToStarLoseLife", timeToStarLoseLife, 0.f, 3600.f);
  }
  void Construct(::Quenvar::SDK::ISignal& signal, Life& life);
  void OnTriggerStay(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
  void FixedUpdate() override;

 private:
  ::Quenvar::SDK::ISignalDispatcher<GameStatus>* _gameStatusDispatcher = nullptr;
  float _timeInvisible = 0;
  Life* _life = nullptr;
  bool _stay = false;
};

/// Keeps the pool's size at the Life upgrade's value and refills it at every
/// status change.
class LifeController : public engine::Component {
 public:
  void Construct(::Quenvar::SDK::ISignal& signal, Life& life, IdleLevelGroup& levels);
  void RxSync(IdleLevel& level);

 private:
  Life* _life = nullptr;
  IdleLevel* _lifeLevel = nullptr;
};

/// Shows the life lost, in whole units as text and in hundredths as an image.
class UILifeStateRenderer : public engine::Component {
 public:
  engine::Handle<engine::GameObject> progressionText;
  engine::Handle<engine::GameObject> progressionImage;

  void Visit(engine::FieldVisitor& v) override {
    engine::Field(v, "progressionText", progressionText);
    engine::Field(v, "progressionImage", progressionImage);
  }
  void Construct(Life& life);
  void RxSync(float life);

 private:
  Life* _life = nullptr;
  ::Quenvar::SDK::IProgressionRenderer* _progressionImage = nullptr;
  ::Quenvar::SDK::IProgressionRenderer* _progressionText = nullptr;
};

/// A warning shown while life is being lost, for `minDuration` after the
/// last loss.
class UILifeWarningRenderer : public engine::Component {
 public:
  float minDuration = 1;

  void Visit(engine::FieldVisitor& v) override { engine::Field(v, "minDuration", minDuration, 0.f, 3600.f); }
  void Construct(Life& life);
  void RxSync(float life);
  void FixedUpdate() override;

 private:
  float _time = 0;
  Life* _life = nullptr;
};

}  // namespace Quenvar::Game

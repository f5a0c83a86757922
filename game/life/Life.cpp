#include "game/life/Life.h"

#include <algorithm>
#include <cmath>

#include "core/common/QvTime.h"
#include "engine/Exceptions.h"
#include "engine/scene/AddTo.h"
#include "engine/scene/GameObject.h"
#include "game/progression/IdleLevel.h"
#include "game/progression/IdleMath.h"

namespace Quenvar::Game {

void LifeBorderTrigger::Construct(::Quenvar::SDK::ISignal& signal, Life& life) {
  _life = &life;
  _stay = false;
  _timeInvisible = timeToStarLoseLife;
  _gameStatusDispatcher = &signal.GetDispatcher<GameStatus>();
  engine::AddTo(signal.GetObservable<GameStatus>().Subscribe([this](GameStatus) {
    _stay = false;
    _timeInvisible = timeToStarLoseLife;
  }),
                *this);
}

void LifeBorderTrigger::OnTriggerStay(engine::Collider&) { _stay = true; }

void LifeBorderTrigger::OnTriggerExit(engine::Collider&) {
  _stay = false;
  _timeInvisible = timeToStarLoseLife;
}

void LifeBorderTrigger::FixedUpdate() {
  if (!_gameStatusDispatcher || _gameStatusDispatcher->Value() == GameStatus::Fail) return;
  float dt = ::Quenvar::Sdk::QvTime::fixedDeltaTime();
  if (_stay) _timeInvisible -= dt;
  else _timeInvisible = std::min(_timeInvisible + dt, timeToStarLoseLife);
  if (_timeInvisible > 0) return;
  _life->Remove(dt);
  if (_life->IsDead()) {
    _gameStatusDispatcher->Value(GameStatus::Fail);
    _timeInvisible = timeToStarLoseLife;
  }
}

void LifeController::Construct(::Quenvar::SDK::ISignal& signal, Life& life, IdleLevelGroup& levels) {
  _life = &life;
  _lifeLevel = levels.Get(IdleLevelId::Life);
  if (!_lifeLevel) throw engine::InvalidOperationException("the upgrade settings have no Life track (id 2)");
  engine::AddTo(_lifeLevel->Observable().Subscribe([this](IdleLevel* l) { RxSync(*l); }), *this);
  engine::AddTo(signal.GetObservable<GameStatus>().Subscribe([this](GameStatus) { _life->Reset(); }), *this);
}

void LifeController::RxSync(IdleLevel& level) {
  _life->SetMax(level.Value());
  _life->Reset();
}

namespace {
::Quenvar::SDK::IProgressionRenderer& RendererOn(engine::Handle<engine::GameObject>& go, const char* field) {
  auto* r = go->GetComponent<::Quenvar::SDK::IProgressionRenderer>();
  if (!r) throw engine::NullReferenceException(std::string(field) + " '" + go->name() + "' has no progress renderer");
  return *r;
}
}  // namespace

void UILifeStateRenderer::Construct(Life& life) {
  _progressionText = &RendererOn(progressionText, "progressionText");
  _progressionImage = &RendererOn(progressionImage, "progressionImage");
  _life = &life;
  engine::AddTo(life.Observable().Subscribe([this](float l) { RxSync(l); }), *this);
}

void UILifeStateRenderer::RxSync(float life) {
  float m = _life->Max();
  _progressionText->SetProgression(
      {TruncateToInt32(std::floor(m)), TruncateToInt32(std::floor(m - life))});
  _progressionImage->SetProgression(
      {TruncateToInt32(std::floor(m * 100.f)), TruncateToInt32(std::floor((m - life) * 100.f))});
}

void UILifeWarningRenderer::Construct(Life& life) {
  _life = &life;
  engine::AddTo(life.Observable().Subscribe([this](float l) { RxSync(l); }), *this);
  gameObject().SetActive(false);
}

void UILifeWarningRenderer::RxSync(float) {
  gameObject().SetActive(!_life->IsFull());
  _time = minDuration;
}

void UILifeWarningRenderer::FixedUpdate() {
  _time -= ::Quenvar::Sdk::QvTime::fixedDeltaTime();
  if (_time < 0) gameObject().SetActive(false);
}

}  // namespace Quenvar::Game

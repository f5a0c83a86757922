#include "game/spawning/SpawnLines.h"

#include <string>

#include "core/common/QvTime.h"
#include "engine/Exceptions.h"
#include "engine/log/Log.h"
#include "engine/rx/Observables.h"
#include "engine/scene/AddTo.h"
#include "engine/scene/GameObject.h"
#include "engine/spline/SplineComputer.h"
#include "engine/ui/Slider.h"
#include "game/insects/Insects.h"

namespace Quenvar::Game {

void SpawnerGroup::Register(std::int32_t index, SpawnerLine& line) {
  if (index < 0 || index >= kSlots)
    throw engine::IndexOutOfRangeException("spawn line index " + std::to_string(index) + " outside 0 to 15");
  _list[static_cast<std::size_t>(index)].Reset(&line);
}

void SpawnerGroup::Reset() {
  for (auto& slot : _list) slot.Reset();
}

bool SpawnerGroup::NextFreeSpot(std::int32_t index, engine::Vector3& position) {
  if (index >= 0) {
    // The world list refuses worlds whose schedule names a line they lack;
    // a schedule that arrives some other way waits here instead of
    // crashing, and the check one frame after it arrives says which.
    SpawnerLine* line = index < kSlots ? _list[static_cast<std::size_t>(index)].get() : nullptr;
    if (!line) return false;
    position = line->RandomPosition();
    return true;
  }
  for (int tries = 0; tries < 3; ++tries) {
    int s = _pcgHash.Range(0, 15);
    if (SpawnerLine* line = _list[static_cast<std::size_t>(s)].get()) {
      position = line->RandomPosition();
      return true;
    }
  }
  position = {0, 0, 0};
  return false;
}

bool SpawnerGroup::VerifyIndexes(const std::vector<std::int32_t>& indexes) const {
  for (std::int32_t i : indexes)
    if (i < 0 || i >= kSlots || !_list[static_cast<std::size_t>(i)]) return false;
  return true;
}

void SpawnerLine::Construct(SpawnerGroup& group) {
  _tr = &transform();
  _pcgHash = ::Quenvar::SDK::PCGHash(123456789u, 987654321u);
  auto& spline = GetRequiredComponent<engine::SplineComputer>();
  spline.Rebuild();
  _splineCache = std::make_unique<::Quenvar::SDK::SplineCache>(spline, spline.sampleRate);
  group.Register(index, *this);
}

engine::Vector3 SpawnerLine::RandomPosition() {
  float p = _pcgHash.Range(0.f, 1.f);
  return _splineCache->Position(p);
}

void SpawnerSchedulerController::Construct(::Quenvar::SDK::ISignal& signal, SpawnerGroup& group) {
  _spawnerGroup = &group;
  engine::AddTo(
      signal.GetObservableNotNull<SpawnerSequenceRef>().Subscribe([this](const SpawnerSequenceRef& s) { RxSetSequence(s); }),
      *this);
  _spawnerVehicleIdMessageDispatcher = &signal.GetDispatcher<SpawnerInsectIdMessage>();
  _gameStatus = &signal.GetDispatcher<GameStatus>();
  _spawnerProgressionDispatcher = &signal.GetDispatcher<LevelProgressionMessage>();
  engine::AddTo(signal.GetObservable<LoadingStep>()
                    .Where([](LoadingStep s) { return s == LoadingStep::RemoveOld; })
                    .Subscribe([this](LoadingStep) { _spawnerGroup->Reset(); }),
                *this);
}

void SpawnerSchedulerController::RxSetSequence(const SpawnerSequenceRef& sequence) {
  _sequence = sequence;
  _index = 0;
  _time = 0;
  _spawnerProgressionDispatcher->Value(LevelProgressionMessage(sequence->SizeNonEmpty(), 0));
  engine::AddTo(engine::rx::Observables::NextFrame().Subscribe([this](engine::rx::Unit) { RxCheckPoints(); }), *this);
}

void SpawnerSchedulerController::RxCheckPoints() {
  if (!_sequence || _spawnerGroup->VerifyIndexes(_sequence->GetSpawnerIndexes())) return;
  std::string missing;
  for (std::int32_t i : _sequence->GetSpawnerIndexes()) {
    engine::Vector3 ignored;
    if (!_spawnerGroup->NextFreeSpot(i, ignored)) missing += (missing.empty() ? "" : ", ") + std::to_string(i);
  }
  engine::Log::Error("the spawn schedule names spawn lines this world lacks: " + missing +
                     "; their entries wait forever");
}

void SpawnerSchedulerController::FixedUpdate() {
  if (_gameStatus->Value() != GameStatus::Running || !_sequence) return;
  if (_index >= _sequence->Size()) return;
  const SpawnerEntry entry = _sequence->Get(_index);
  engine::Vector3 spot;
  if (!_spawnerGroup->NextFreeSpot(entry.spawnIndex, spot)) return;
  _time += ::Quenvar::Sdk::QvTime::fixedDeltaTime();
  if (!(_time > entry.delay)) return;
  _time -= entry.delay;
  ++_index;
  if (entry.typeId == InsectTypeId::Empty) return;
  _spawnerVehicleIdMessageDispatcher->Value(SpawnerInsectIdMessage(entry, spot, _index >= _sequence->Size()));
}

void InsectSpawnerController::Construct(::Quenvar::SDK::ISignal& signal, Factory& factory) {
  _factory = &factory;
  _data.clear();
  _spawned.clear();
  engine::AddTo(signal.GetObservableNotNull<SpawnerInsectProfileRef>().Subscribe([this](const SpawnerInsectProfileRef& p) {
    Reset();
    _data = p->GetAsDictionary();
  }),
                *this);
  engine::AddTo(signal.GetObservable<SpawnerInsectIdMessage>().Subscribe(
                    [this](const SpawnerInsectIdMessage& m) { RxSpawn(m); }),
                *this);
}

void InsectSpawnerController::Reset() {
  _isLast = false;
  for (auto& h : _spawned)
    if (auto* go = h.get()) engine::Destroy(*go);
  _spawned.clear();
}

void InsectSpawnerController::RxSpawn(const SpawnerInsectIdMessage& request) {
  auto it = _data.find(request.Entry.typeId);
  if (it == _data.end() || !it->second) return;
  engine::GameObject& go = _factory->Create(*it->second);
  auto* insect = go.GetComponent<InsectManager>();
  if (!insect)
    throw engine::NullReferenceException("the insect template of type " + std::to_string(static_cast<int>(request.Entry.typeId)) +
                                         " has no InsectManager");
  insect->Place(request.Position);
  _spawned.emplace_back(go);
  _isLast = request.IsLast;
}

void SpawnerProgressionMessageRenderer::Construct(::Quenvar::SDK::ISignal& signal) {
  _slider = &GetRequiredComponent<engine::ui::Slider>();
  _scaleFunc = ::Quenvar::SDK::UITweenScaleFunctionConversion::Apply(scaleFunction);
  engine::AddTo(signal.GetObservable<LevelProgressionMessage>().Subscribe(
                    [this](const LevelProgressionMessage& m) { RxSync(m); }),
                *this);
}

void SpawnerProgressionMessageRenderer::RxSync(const LevelProgressionMessage& m) {
  if (m.Progression.Total == 0) return;
  auto total = static_cast<float>(m.Progression.Total);
  _slider->maxValue = total;
  _slider->minValue = 0;
  _slider->setValue(_scaleFunc(static_cast<float>(m.Progression.Current) / total) * total);
}

}  // namespace Quenvar::Game

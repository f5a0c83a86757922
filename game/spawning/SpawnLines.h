#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "core/common/PCGHash.h"
#include "core/common/SplineCache.h"
#include "core/signal/ISignal.h"
#include "engine/assets/FieldVisitor.h"
#include "engine/assets/Template.h"
#include "engine/inject/Container.h"
#include "engine/inject/IFactory.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "game/flow/GameStatus.h"
#include "game/levels/WorldData.h"
#include "game/progression/LevelProgressionMessage.h"
#include "game/spawning/SpawnerEntry.h"
#include "kit/ui/UITweenScaleFunction.h"

namespace engine::ui {
class Slider;
}

namespace Quenvar::Game {

class SpawnerLine;

/// A request to create one insect at a point of a spawn line.
struct SpawnerInsectIdMessage {
  SpawnerEntry Entry{0, InsectTypeId::SmallAnt, 0};
  bool IsLast = false;
  engine::Vector3 Position{0, 0, 0};

  SpawnerInsectIdMessage() = default;
  SpawnerInsectIdMessage(SpawnerEntry entry, engine::Vector3 position, bool isLast)
      : Entry(entry), IsLast(isLast), Position(position) {}
};

/// The world's spawn lines by index, 0 to 15.
class SpawnerGroup {
 public:
  static constexpr int kSlots = 16;
  void Register(std::int32_t index, SpawnerLine& line);
  void Reset();
  /// A point of line `index`, or of a filled line drawn at random (three
  /// tries) when `index` is negative. False without a line there.
  bool NextFreeSpot(std::int32_t index, engine::Vector3& position);
  bool VerifyIndexes(const std::vector<std::int32_t>& indexes) const;

 private:
  std::array<engine::Handle<SpawnerLine>, kSlots> _list{};
  ::Quenvar::SDK::PCGHash _pcgHash{98765431u, 123456789u};
};

/// A line of a world along which insects appear.
class SpawnerLine : public engine::Component {
 public:
  using RequiredComponents = engine::Requires<engine::SplineComputer>;
  std::int32_t index = 0;

  void Visit(engine::FieldVisitor& v) override { engine::Field(v, "index", index, 0, 15); }
  void Construct(SpawnerGroup& group);
  void FixedUpdate() override { _reset = true; }
  engine::Vector3 RandomPosition();
  bool IsSpotFree() const { return true; }
  bool GetSpotFreeResult() const { return true; }

 private:
  engine::Transform* _tr = nullptr;
  ::Quenvar::SDK::PCGHash _pcgHash{123456789u, 987654321u};
  std::unique_ptr<::Quenvar::SDK::SplineCache> _splineCache;
  bool _isSpotFree = false;
  bool _reset = false;
};

/// Walks the world's schedule in physics steps while the level runs and
/// releases one entry at a time as a spawn request.
class SpawnerSchedulerController : public engine::Component {
 public:
  void Construct(::Quenvar::SDK::ISignal& signal, SpawnerGroup& group);
  void RxSetSequence(const SpawnerSequenceRef& sequence);
  void RxCheckPoints();
  void FixedUpdate() override;
  std::int32_t index() const { return _index; }
  float time() const { return _time; }

 private:
  ::Quenvar::SDK::ISignalDispatcher<GameStatus>* _gameStatus = nullptr;
  SpawnerSequenceRef _sequence;
  std::int32_t _index = 0;
  float _time = 0;
  ::Quenvar::SDK::ISignalDispatcher<SpawnerInsectIdMessage>* _spawnerVehicleIdMessageDispatcher = nullptr;
  ::Quenvar::SDK::ISignalDispatcher<LevelProgressionMessage>* _spawnerProgressionDispatcher = nullptr;
  SpawnerGroup* _spawnerGroup = nullptr;
};

/// Creates and places the insect of each spawn request from the world's
/// insect profile.
class InsectSpawnerController : public engine::Component {
 public:
  using Factory = engine::inject::IFactory<engine::GameObject&, const engine::Template&>;
  void Construct(::Quenvar::SDK::ISignal& signal, Factory& factory);
  void RxSpawn(const SpawnerInsectIdMessage& request);
  void Reset();
  const std::vector<engine::Handle<engine::GameObject>>& spawned() const { return _spawned; }
  bool isLast() const { return _isLast; }

 private:
  std::unordered_map<InsectTypeId, std::shared_ptr<engine::Template>> _data;
  Factory* _factory = nullptr;
  std::vector<engine::Handle<engine::GameObject>> _spawned;
  bool _isLast = false;
};

/// A HUD slider of the level's progress.
class SpawnerProgressionMessageRenderer : public engine::Component {
 public:
  using RequiredComponents = engine::Requires<engine::ui::Slider>;
  ::Quenvar::SDK::UITweenScaleFunction scaleFunction = ::Quenvar::SDK::UITweenScaleFunction::Linear;
  void Visit(engine::FieldVisitor& v) override { engine::Field(v, "scaleFunction", scaleFunction); }
  void Construct(::Quenvar::SDK::ISignal& signal);
  void RxSync(const LevelProgressionMessage& message);

 private:
  ::Quenvar::SDK::EaseFunction _scaleFunc = nullptr;
  engine::ui::Slider* _slider = nullptr;
};

}  // namespace Quenvar::Game

#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/storage/Dao.h"
#include "core/storage/IDocumentDB.h"
#include "engine/rx/BehaviorSubject.h"
#include "game/progression/IdleLevelConfig.h"

namespace Quenvar::Game {

/// One upgrade track: its persisted level, value and next price.
class IdleLevel {
 public:
  IdleLevel(::Quenvar::SDK::Quenvar::SDK::Storage::IDocumentDB& documentDB, std::string key, IdleLevelConfig config);

  std::int32_t Level() { return _daoLevel.Value(); }
  /// `initRefill` + `incRefill` × level.
  float Value();
  /// The price of the next level (saturated to the 32-bit range).
  std::int32_t CostNext();
  /// Stores level + 1, then publishes the track.
  void Inc();
  /// Stores level 0, then publishes the track.
  void Reset();
  /// The track itself, at once and after every change.
  engine::rx::Observable<IdleLevel*> Observable() const { return _subject.AsObservable(); }
  const IdleLevelConfig& Config() const { return _config; }

 private:
  IdleLevelConfig _config;
  ::Quenvar::SDK::Dao<std::int32_t> _daoLevel;
  engine::rx::BehaviorSubject<IdleLevel*> _subject;
};

/// The three upgrade tracks, looked up by id.
class IdleLevelGroup {
 public:
  IdleLevelGroup(::Quenvar::SDK::Quenvar::SDK::Storage::IDocumentDB& documentDB, const std::string& keyPrefix,
                 const std::vector<IdleLevelConfig>& configs);

  /// The track of id, or null for an id without a row.
  IdleLevel* Get(IdleLevelId id) const;
  /// The smallest next price over the slots from 1 on; 2147483647 with fewer than two slots.
  std::int32_t MinimumUpgradePrice() const;

 private:
  std::vector<std::unique_ptr<IdleLevel>> _array;
};

}  // namespace Quenvar::Game

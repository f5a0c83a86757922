#include "game/progression/IdleLevel.h"

#include <algorithm>
#include <limits>

#include "engine/Exceptions.h"

namespace Quenvar::Game {

IdleLevel::IdleLevel(::Quenvar::SDK::Quenvar::SDK::Storage::IDocumentDB& documentDB, std::string key,
                     IdleLevelConfig config)
    : _config(config), _daoLevel(documentDB, std::move(key), 0, 0, config.MaxLevel()), _subject(this) {}

float IdleLevel::Value() { return _config.RefillPerSec(Level()); }

std::int32_t IdleLevel::CostNext() { return _config.CostNext(Level()); }

void IdleLevel::Inc() {
  std::int32_t level = Level();
  _daoLevel.Value(level == std::numeric_limits<std::int32_t>::max() ? level : level + 1);
  _subject.OnNext(this);
}

void IdleLevel::Reset() {
  _daoLevel.Value(0);
  _subject.OnNext(this);
}

IdleLevelGroup::IdleLevelGroup(::Quenvar::SDK::Quenvar::SDK::Storage::IDocumentDB& documentDB,
                               const std::string& keyPrefix, const std::vector<IdleLevelConfig>& configs) {
  std::int32_t largest = 0;
  for (const auto& c : configs) {
    if (static_cast<std::int32_t>(c.id) < 0)
      throw engine::IndexOutOfRangeException("Index was outside the bounds of the array.");
    largest = std::max(largest, static_cast<std::int32_t>(c.id));
  }
  _array.resize(static_cast<std::size_t>(largest) + 1);
  for (const auto& c : configs) {
    std::string key = keyPrefix + "." + std::to_string(static_cast<std::int32_t>(c.id));
    _array[static_cast<std::size_t>(c.id)] = std::make_unique<IdleLevel>(documentDB, key, c);
  }
}

IdleLevel* IdleLevelGroup::Get(IdleLevelId id) const {
  auto i = static_cast<std::int32_t>(id);
  if (i < 0 || static_cast<std::size_t>(i) >= _array.size())
    throw engine::IndexOutOfRangeException("Index was outside the bounds of the array.");
  return _array[static_cast<std::size_t>(i)].get();
}

std::int32_t IdleLevelGroup::MinimumUpgradePrice() const {
  std::int32_t best = std::numeric_limits<std::int32_t>::max();
  for (std::size_t i = 1; i < _array.size(); ++i)
    if (_array[i]) best = std::min(best, _array[i]->CostNext());
  return best;
}

}  // namespace Quenvar::Game

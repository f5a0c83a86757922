#include "kit/ui/goals/GoalState.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/Exceptions.h"

namespace Quenvar::Game {

namespace {

std::string KeyText(GoalId id) { return std::to_string(static_cast<std::int32_t>(id)); }

}  // namespace

GoalState::GoalState(const std::vector<GoalMeta>& metas) {
  std::int32_t largest = static_cast<std::int32_t>(kLastGoalId);
  for (const GoalMeta& m : metas) {
    if (!_dicMeta.emplace(m.id, m).second)
      throw engine::ArgumentException("An item with the same key has already been added. Key: " +
                                      KeyText(m.id));
    largest = std::max(largest, static_cast<std::int32_t>(m.id));
  }
  _arrayCount.assign(static_cast<std::size_t>(largest) + 1, -1);
}

std::int32_t& GoalState::At(GoalId id) {
  const auto i = static_cast<std::int64_t>(id);
  if (i < 0 || i >= static_cast<std::int64_t>(_arrayCount.size()))
    throw engine::IndexOutOfRangeException("Index was outside the bounds of the array.");
  return _arrayCount[static_cast<std::size_t>(i)];
}

void GoalState::SetGoals(const Goals& goals) {
  for (std::size_t i = 0; i < goals.size(); ++i)
    for (std::size_t j = 0; j < i; ++j)
      if (goals[j].first == goals[i].first)
        throw engine::ArgumentException("An item with the same key has already been added. Key: " +
                                        KeyText(goals[i].first));
  for (const Pair& g : goals) At(g.first);  // every id checked before anything changes
  std::fill(_arrayCount.begin(), _arrayCount.end(), -1);
  for (const Pair& g : goals) {
    At(g.first) = g.second;
    UpdateGoal(g.first, 0);
  }
  _activeGoals.clear();
  for (const Pair& g : goals) _activeGoals.push_back(g.first);
  _subjectGoalChange.OnNext(engine::rx::Unit{});
}

void GoalState::UpdateGoal(GoalId id, std::int32_t removeQuantity) {
  std::int32_t& amount = At(id);
  const std::int64_t left = static_cast<std::int64_t>(amount) - removeQuantity;
  amount =
      static_cast<std::int32_t>(std::clamp<std::int64_t>(left, 0, std::numeric_limits<std::int32_t>::max()));
  _subject.OnNext(Pair{id, amount});
  const bool allReached =
      std::none_of(_arrayCount.begin(), _arrayCount.end(), [](std::int32_t a) { return a > 0; });
  if (allReached != _subjectAllGoalReach.Value()) _subjectAllGoalReach.OnNext(allReached);
}

const GoalMeta& GoalState::GetMeta(GoalId id) {
  auto it = _dicMeta.find(id);
  if (it == _dicMeta.end())
    throw engine::SystemException("The given key '" + KeyText(id) + "' was not present in the dictionary.");
  return it->second;
}

engine::rx::Observable<std::int32_t> GoalState::Observable(GoalId id) {
  return _subject.AsObservable()
      .Where([id](const Pair& p) { return p.first == id; })
      .Select([](const Pair& p) { return p.second; });
}

}  // namespace Quenvar::Game

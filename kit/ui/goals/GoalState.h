#pragma once
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "engine/rx/BehaviorSubject.h"
#include "kit/ui/goals/IGoalState.h"

namespace Quenvar::Game {

/// The goals of the current level over a fixed table of ids: every GoalId
/// member and every id a meta names.
class GoalState final : public IGoalState {
 public:
  /// Throws engine::ArgumentException when two metas share an id.
  explicit GoalState(const std::vector<GoalMeta>& metas);

  void SetGoals(const Goals& goals) override;
  bool HaveGoal(GoalId id) override { return At(id) >= 0; }
  void UpdateGoal(GoalId id, std::int32_t removeQuantity) override;
  std::int32_t GetGoal(GoalId id) override { return At(id); }
  const GoalMeta& GetMeta(GoalId id) override;
  engine::rx::Observable<std::int32_t> Observable(GoalId id) override;
  engine::rx::Observable<engine::rx::Unit> ObservableGoalsChanges() override {
    return _subjectGoalChange.AsObservable();
  }
  engine::rx::Observable<bool> ObservableAllGoalReach() override {
    return _subjectAllGoalReach.AsObservable();
  }
  const std::vector<GoalId>& ActiveGoalIds() const override { return _activeGoals; }

 private:
  using Pair = std::pair<GoalId, std::int32_t>;
  std::int32_t& At(GoalId id);

  std::map<GoalId, GoalMeta> _dicMeta;
  std::vector<std::int32_t> _arrayCount;
  engine::rx::BehaviorSubject<Pair> _subject{Pair{GoalId::None, 0}};
  engine::rx::BehaviorSubject<engine::rx::Unit> _subjectGoalChange{engine::rx::Unit{}};
  std::vector<GoalId> _activeGoals;
  engine::rx::BehaviorSubject<bool> _subjectAllGoalReach{false};
};

}  // namespace Quenvar::Game

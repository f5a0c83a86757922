#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/rx/Observable.h"
#include "engine/rx/Unit.h"
#include "kit/ui/goals/GoalId.h"
#include "kit/ui/goals/GoalMeta.h"

namespace Quenvar::Game {

/// A level's collection goals: how many of each kind are still needed.
/// Ids outside the state's range throw engine::IndexOutOfRangeException.
class IGoalState {
 public:
  /// Goals in the order they are shown; one entry per id.
  using Goals = std::vector<std::pair<GoalId, std::int32_t>>;

  virtual ~IGoalState() = default;
  /// Replaces the whole set: every other id has no goal afterwards.
  /// Throws engine::ArgumentException when an id is listed twice.
  virtual void SetGoals(const Goals& goals) = 0;
  /// Whether the id has a goal (met ones included).
  virtual bool HaveGoal(GoalId id) = 0;
  /// Lowers the amount still needed by `removeQuantity` (a negative one
  /// raises it), never below 0, publishes it and whether every goal is met.
  virtual void UpdateGoal(GoalId id, std::int32_t removeQuantity) = 0;
  /// The amount still needed; −1 without a goal.
  virtual std::int32_t GetGoal(GoalId id) = 0;
  /// The editor data of the id; throws engine::SystemException without one.
  virtual const GoalMeta& GetMeta(GoalId id) = 0;
  /// The id's amounts as they change; a new subscriber first gets the
  /// latest published amount when it was this id's.
  virtual engine::rx::Observable<std::int32_t> Observable(GoalId id) = 0;
  /// A signal at subscription and after each `SetGoals`.
  virtual engine::rx::Observable<engine::rx::Unit> ObservableGoalsChanges() = 0;
  /// Whether every goal is met: the current value at subscription, then each change.
  virtual engine::rx::Observable<bool> ObservableAllGoalReach() = 0;
  /// The ids of the current set, in order; empty before the first `SetGoals`.
  virtual const std::vector<GoalId>& ActiveGoalIds() const = 0;
};

}  // namespace Quenvar::Game

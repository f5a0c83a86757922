#pragma once
#include <cstdint>

namespace Quenvar::Game {

/// The persisted step of the tutorial ("tuto.step"). `Completed` is 100, not
/// 7: no runner has it, so a finished tutorial runs nothing.
enum class TutorialStep : std::int32_t {
  Draw = 0,
  Goal = 1,
  NoMoreHammer = 2,
  UpgradeHammer = 3,
  UpgradeForce = 4,
  UnlockElementOnMap = 5,
  YellowDrawArea = 6,
  Completed = 100,
};

/// Whether `step` is one of the steps above (a stored number may be any).
inline bool IsTutorialStep(const TutorialStep& step) {
  const auto n = static_cast<std::int32_t>(step);
  return (n >= 0 && n <= 6) || n == 100;
}

}  // namespace Quenvar::Game

#pragma once
#include <cstdint>

namespace Quenvar::SDK {

/// The steps of the kit's linear tutorial; stored under "tuto_sdk" as the
/// store writes enumerations.
enum class TutorialState : std::int32_t {
  ready = 0,
  EquipSlots = 1,
  FirstRun = 2,
  FirstBuyWithMoney = 3,
  FirstMerge = 4,
  SecondRace = 5,
  Finish = 999,
};

/// Whether `state` is one of the states above (a stored number may be any).
inline bool IsTutorialState(const TutorialState& state) {
  const auto n = static_cast<std::int32_t>(state);
  return (n >= 0 && n <= 5) || n == 999;
}

}  // namespace Quenvar::SDK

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

}  // namespace Quenvar::SDK

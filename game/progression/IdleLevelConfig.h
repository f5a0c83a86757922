#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/assets/FieldVisitor.h"
#include "game/progression/IdleLevelId.h"
#include "game/progression/IdleMath.h"

namespace Quenvar::Game {

/// One upgrade track of the settings: its price curve and linear value.
struct IdleLevelConfig {
  IdleLevelId id = IdleLevelId::None;
  IdleMathExpo cost;
  float initRefill = 0;
  float incRefill = 0;

  void Visit(engine::FieldVisitor& v) {
    engine::Field(v, "id", id);
    engine::Field(v, "cost", cost);
    engine::Field(v, "initRefill", initRefill, 0.f, 1000000.f);
    engine::Field(v, "incRefill", incRefill, 0.f, 1000000.f);
  }
  std::int32_t CostNext(std::int32_t level) const { return TruncateToInt32(cost.GetVal(level)); }
  float RefillPerSec(std::int32_t level) const { return initRefill + incRefill * static_cast<float>(level); }
  /// The highest level a player can reach: the first whose price reaches
  /// 2^31 coins, more than a wallet holds (2147483647 when prices never do).
  std::int32_t MaxLevel() const {
    if (cost.initial <= 0 || cost.coefficient <= 1) return 2147483647;
    // From the logarithm, then stepped to the exact level the curve gives.
    double guess = std::floor(std::log(2147483648.0 / cost.initial) / std::log(cost.coefficient));
    std::int32_t level = static_cast<std::int32_t>(std::clamp(guess, 0.0, 2147483646.0));
    while (level > 0 && cost.GetVal(level - 1) >= 2147483648.0) --level;
    while (level < 2147483647 && cost.GetVal(level) < 2147483648.0) ++level;
    return level;
  }
};

}  // namespace Quenvar::Game

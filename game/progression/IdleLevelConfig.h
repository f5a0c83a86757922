#pragma once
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
};

}  // namespace Quenvar::Game

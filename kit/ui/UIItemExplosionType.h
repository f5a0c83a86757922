#pragma once
#include <cstdint>

#include "engine/assets/EnumValues.h"

namespace Quenvar::IDS {

/// The kinds of reward-icon burst; `None` is the bus channel's empty value
/// and never plays.
enum class UIItemExplosionType : std::int32_t {
  None = 0,
  Coins = 1,
  CoinsEnd = 2,
  BunchOfGems = 3,
  Star = 4,
};

}  // namespace Quenvar::IDS

template <>
struct engine::EnumValues<::Quenvar::IDS::UIItemExplosionType> {
  static constexpr ::Quenvar::IDS::UIItemExplosionType values[] = {
      ::Quenvar::IDS::UIItemExplosionType::None, ::Quenvar::IDS::UIItemExplosionType::Coins,
      ::Quenvar::IDS::UIItemExplosionType::CoinsEnd, ::Quenvar::IDS::UIItemExplosionType::BunchOfGems,
      ::Quenvar::IDS::UIItemExplosionType::Star};
};

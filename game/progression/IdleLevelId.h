#pragma once
#include <cstdint>

#include "engine/assets/EnumValues.h"

namespace Quenvar::Game {

/// The upgrade tracks.
enum class IdleLevelId : std::int32_t { None = 0, Hammer = 1, Life = 2, Force = 3 };

}  // namespace Quenvar::Game

template <>
struct engine::EnumValues<::Quenvar::Game::IdleLevelId> {
  static constexpr ::Quenvar::Game::IdleLevelId values[] = {
      ::Quenvar::Game::IdleLevelId::None, ::Quenvar::Game::IdleLevelId::Hammer,
      ::Quenvar::Game::IdleLevelId::Life, ::Quenvar::Game::IdleLevelId::Force};
};

#pragma once
#include <cstdint>
#include <string>

#include "engine/assets/EnumValues.h"

namespace Quenvar::Game {

/// The insect a schedule entry creates. `Empty` marks an entry that only
/// waits; it is not a fourth insect. Data files write the numbers.
enum class InsectTypeId : std::int32_t { SmallAnt = 0, MediumAnt = 1, BigAnt = 2, Empty = 9999 };

/// The member's name ("SmallAnt", ...); a value outside the list gives its number.
std::string ToString(InsectTypeId id);

}  // namespace Quenvar::Game

template <>
struct engine::EnumValues<::Quenvar::Game::InsectTypeId> {
  static constexpr ::Quenvar::Game::InsectTypeId values[] = {
      ::Quenvar::Game::InsectTypeId::SmallAnt, ::Quenvar::Game::InsectTypeId::MediumAnt,
      ::Quenvar::Game::InsectTypeId::BigAnt, ::Quenvar::Game::InsectTypeId::Empty};
};

#pragma once
#include <cstdint>

namespace Quenvar::IDS {

/// Identifiers of the scene query registry (`AQuery`); a game adds its own.
enum class AQueryName : std::int32_t {
  None = 0,
};

}  // namespace Quenvar::IDS

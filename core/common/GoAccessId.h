#pragma once
#include <cstdint>

namespace Quenvar::SDK {

/// Slots of the registry of well-known scene objects (`GoAccess`).
enum class GoAccessId : std::int32_t {
  None = 0,
  UIAnchorPointEndLine = 1,
};

}  // namespace Quenvar::SDK

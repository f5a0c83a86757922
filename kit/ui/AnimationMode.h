#pragma once
#include <cstdint>

namespace Quenvar::SDK {

/// The space an animation's positions and rotations are given in.
enum class AnimationMode : std::int32_t {
  World = 0,  ///< world space
  Local = 1,  ///< relative to the parent
};

}  // namespace Quenvar::SDK

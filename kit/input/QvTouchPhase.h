#pragma once

namespace Quenvar::SDK {

/// Where a sample stands in its stroke.
enum class QvTouchPhase {
  Start = 0,  ///< the press
  Move = 1,   ///< every frame while held
  End = 2,    ///< the release
};

}  // namespace Quenvar::SDK

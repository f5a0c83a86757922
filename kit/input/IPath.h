#pragma once
#include "engine/math/Math.h"

namespace Quenvar::Game {

/// The read side of a drawn path. Readers see it live: its owner changes it
/// in place, so points are taken at the moment they are read.
class IPath {
 public:
  virtual ~IPath() = default;
  /// Number of points in use minus one (-1 before the first `Reset`).
  virtual int LastIndex() const = 0;
  /// The point in slot `index`. Throws engine::SystemException "out of
  /// index" above the last slot and engine::IndexOutOfRangeException for a
  /// negative index; slots past `LastIndex` are not guarded and hold what
  /// was stored there last.
  virtual engine::Vector3 Get(int index) const = 0;
  /// The stroke is finished.
  virtual bool Completed() const = 0;
  /// `Get(LastIndex())`: fails as an invalid index before the first `Reset`.
  virtual engine::Vector3 LastPoint() const = 0;
};

}  // namespace Quenvar::Game

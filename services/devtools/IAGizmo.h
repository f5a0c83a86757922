#pragma once
#include <cstdint>

#include "engine/math/Math.h"

namespace Quenvar::SDK {

/// Debug drawing in the scene: lines and points kept under ids until removed.
/// Points are world positions.
class IAGizmo {
 public:
  virtual ~IAGizmo() = default;

  /// The colour that the next added commands take.
  virtual engine::Color Color() const = 0;
  virtual void Color(engine::Color color) = 0;
  /// Keeps a line from `start` to `end`; returns its id.
  virtual std::int32_t AddLine(engine::Vector3 start, engine::Vector3 end) = 0;
  /// Keeps a point at `point`; returns its id.
  virtual std::int32_t AddPoint(engine::Vector3 point) = 0;
  /// Removes every command; ids are not given out again.
  virtual void ClearAll() = 0;
  /// Removes one command; false when no command has that id.
  virtual bool Remove(std::int32_t id) = 0;
};

}  // namespace Quenvar::SDK

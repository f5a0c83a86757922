#pragma once
#include <vector>

#include "engine/math/Math.h"

namespace Quenvar::Sdk {

/// Nearest-entry and radius questions over an index of entries T placed at
/// 3-D points. Queries reuse the index's buffers: they must not overlap.
template <class T>
class IKdTree {
 public:
  virtual ~IKdTree() = default;
  /// Replaces `result` with the at most `max` entries nearest to `position`,
  /// nearest first; true when it found any.
  virtual bool GetClosest(const engine::Vector3& position, int max, std::vector<T>& result) = 0;
  /// Replaces `result` with the entries closer to `position` than `radius`,
  /// in no particular order; true when it found any.
  virtual bool GetRadius(const engine::Vector3& position, float radius, std::vector<T>& result) = 0;
};

}  // namespace Quenvar::Sdk

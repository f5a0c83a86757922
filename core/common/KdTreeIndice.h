#pragma once
#include <span>
#include <vector>

#include "engine/math/Math.h"
#include "engine/spatial/KdTreeIndex.h"

namespace Quenvar::SDK {

/// A fixed index over a point array that answers with point indices (the
/// position of a point in the array it was built from).
class KdTreeIndice {
 public:
  /// Copies `points`. `maxResult` is the room reserved for radius answers.
  /// Throws engine::ArgumentOutOfRangeException for a negative `maxResult`
  /// or a leaf size below 1.
  KdTreeIndice(std::span<const engine::Vector3> points, int maxResult, int maxPointsPerLeafNode);

  /// The index of the point nearest to `pos`. Throws
  /// engine::IndexOutOfRangeException when the index holds no point.
  int GetClosest(const engine::Vector3& pos);
  /// The indices of the points closer to `pos` than `radius`, in no
  /// particular order. The list is the index's own: the next query of this
  /// index overwrites it.
  const std::vector<int>& GetRadius(const engine::Vector3& pos, float radius);

 private:
  engine::KdTreeQuery _query;
  engine::KdTreeIndex _tree;
  std::vector<int> _result;
};

}  // namespace Quenvar::SDK

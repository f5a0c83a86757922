#pragma once
#include <algorithm>
#include <span>
#include <utility>
#include <vector>

#include "core/common/IKdTree.h"
#include "core/common/KdTreeValues.h"
#include "engine/spatial/KdTreeIndex.h"

namespace Quenvar::Sdk {

/// A fixed index of values placed at 3-D points. Queries allocate nothing
/// beyond what `result` needs.
template <class T>
class KdTree final : public IKdTree<T> {
 public:
  /// One entry per pair, in the order given. Throws
  /// engine::ArgumentOutOfRangeException when the leaf size is below 1.
  KdTree(std::span<const std::pair<engine::Vector3, T>> data, int maxPointsPerLeafNode)
      : _maxPointsPerLeafNode(maxPointsPerLeafNode),
        _data(Values(data)),
        _tree(Points(data), maxPointsPerLeafNode) {}

  bool GetClosest(const engine::Vector3& position, int max, std::vector<T>& result) override {
    return _queries.Closest(_tree, _data, position, max, result);
  }

  bool GetRadius(const engine::Vector3& position, float radius, std::vector<T>& result) override {
    return _queries.Radius(_tree, _data, position, radius, result);
  }

 private:
  static std::vector<engine::Vector3> Points(std::span<const std::pair<engine::Vector3, T>> data) {
    std::vector<engine::Vector3> points;
    points.reserve(data.size());
    for (const auto& [point, value] : data) points.push_back(point);
    return points;
  }
  static std::vector<T> Values(std::span<const std::pair<engine::Vector3, T>> data) {
    std::vector<T> values;
    values.reserve(data.size());
    for (const auto& [point, value] : data) values.push_back(value);
    return values;
  }

  int _maxPointsPerLeafNode;
  std::vector<T> _data;  // parallel to the tree's points
  engine::KdTreeIndex _tree;
  detail::KdTreeValues<T> _queries;
};

}  // namespace Quenvar::Sdk

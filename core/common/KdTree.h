#pragma once
#include <algorithm>
#include <span>
#include <utility>
#include <vector>

#include "core/common/IKdTree.h"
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
    result.clear();
    _tree.KNearest(_query, position, max, _results);
    for (int i : _results) result.push_back(_data[static_cast<std::size_t>(i)]);
    std::reverse(result.begin(), result.end());  // the tree reports the farthest first
    return !result.empty();
  }

  bool GetRadius(const engine::Vector3& position, float radius, std::vector<T>& result) override {
    result.clear();
    _tree.Radius(_query, position, radius, _results);
    for (int i : _results) result.push_back(_data[static_cast<std::size_t>(i)]);
    return !result.empty();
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
  engine::KdTreeQuery _query;
  std::vector<int> _results;
};

}  // namespace Quenvar::Sdk

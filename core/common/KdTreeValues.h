#pragma once
#include <algorithm>
#include <vector>

#include "engine/spatial/KdTreeIndex.h"

namespace Quenvar::Sdk::detail {

/// The queries both value indexes answer: point indices mapped to the
/// values kept parallel to the tree's points, nearest first.
template <class T>
struct KdTreeValues {
  engine::KdTreeQuery query;
  std::vector<int> indices;

  bool Closest(const engine::KdTreeIndex& tree, const std::vector<T>& data, const engine::Vector3& position,
               int max, std::vector<T>& result) {
    result.clear();
    tree.KNearest(query, position, max, indices);
    for (int i : indices) result.push_back(data[static_cast<std::size_t>(i)]);
    std::reverse(result.begin(), result.end());  // the tree reports the farthest first
    return !result.empty();
  }
  bool Radius(const engine::KdTreeIndex& tree, const std::vector<T>& data, const engine::Vector3& position,
              float radius, std::vector<T>& result) {
    result.clear();
    tree.Radius(query, position, radius, indices);
    for (int i : indices) result.push_back(data[static_cast<std::size_t>(i)]);
    return !result.empty();
  }
};

}  // namespace Quenvar::Sdk::detail

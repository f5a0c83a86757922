#pragma once
#include <algorithm>
#include <span>
#include <utility>
#include <vector>

#include "core/common/IKdTreeAutoSync.h"
#include "engine/Exceptions.h"
#include "engine/inject/ITickable.h"
#include "core/common/KdTreeValues.h"
#include "engine/spatial/KdTreeIndex.h"

namespace Quenvar::Sdk {

/// An index over scene objects that re-reads their world positions and
/// rebuilds itself in `LateTick`; bind it with the container's
/// `AddLateTickable` so it runs after every frame. Answers between two late
/// ticks come from the positions of the last one (or of `Populate`). The
/// price is a full rebuild per frame; queries allocate nothing beyond what
/// `result` needs.
template <class T>
class KdTreeAutoSync final : public IKdTreeAutoSync<T>, public engine::ILateTickable {
 public:
  /// An empty index. Throws engine::ArgumentOutOfRangeException when the
  /// leaf size is below 1.
  explicit KdTreeAutoSync(int maxPointsPerLeafNode)
      : _maxPointsPerLeafNode(maxPointsPerLeafNode), _tree({}, maxPointsPerLeafNode) {}

  void Populate(std::span<const std::pair<engine::Handle<engine::Transform>, T>> data) override {
    std::vector<engine::Vector3> positions;
    std::vector<engine::Handle<engine::Transform>> trs;
    std::vector<T> values;
    positions.reserve(data.size());
    trs.reserve(data.size());
    values.reserve(data.size());
    for (const auto& [tr, value] : data) {
      positions.push_back(tr->position());
      trs.push_back(tr);
      values.push_back(value);
    }
    _tree = engine::KdTreeIndex(std::move(positions), _maxPointsPerLeafNode);
    _trs = std::move(trs);
    _data = std::move(values);
  }

  /// Copies every tracked transform's world position into the tree, then
  /// rebuilds it. A destroyed transform throws
  /// engine::NullReferenceException and leaves the tree unchanged.
  void LateTick() override {
    // Checked first so that a failure never leaves moved points in an old tree.
    for (const auto& tr : _trs)
      if (!tr) throw engine::NullReferenceException("a tracked transform was destroyed");
    std::span<engine::Vector3> points = _tree.Points();
    for (std::size_t i = 0; i < _trs.size(); ++i) points[i] = _trs[i]->position();
    _tree.Rebuild();
  }

  bool GetClosest(const engine::Vector3& position, int max, std::vector<T>& result) override {
    return _queries.Closest(_tree, _data, position, max, result);
  }

  bool GetRadius(const engine::Vector3& position, float radius, std::vector<T>& result) override {
    return _queries.Radius(_tree, _data, position, radius, result);
  }

 private:
  int _maxPointsPerLeafNode;
  std::vector<T> _data;                                 // parallel to the tree's points
  std::vector<engine::Handle<engine::Transform>> _trs;  // parallel to the tree's points
  engine::KdTreeIndex _tree;
  detail::KdTreeValues<T> _queries;
};

}  // namespace Quenvar::Sdk

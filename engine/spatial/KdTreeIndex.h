#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "engine/math/Math.h"

namespace engine {

/// The reusable work buffers of k-d tree queries. A caller keeps one and
/// passes it to every query, so queries that report no more entries than the
/// buffers already hold allocate nothing. Queries sharing one object must not
/// overlap.
class KdTreeQuery {
 public:
  /// Buffers reserved for `nodeBuffer` entries.
  explicit KdTreeQuery(std::size_t nodeBuffer = 2048);

 private:
  friend class KdTreeIndex;
  std::vector<std::uint32_t> indices_;
  std::vector<float> squaredDistances_;
  std::vector<std::pair<std::uint32_t, float>> matches_;
};

/// A k-d tree over an array of 3-D points it owns. Points are answered by
/// their index in that array. Main thread only.
class KdTreeIndex {
 public:
  /// Builds the tree over `points`, at most `maxPointsPerLeafNode` points per
  /// leaf. Throws ArgumentOutOfRangeException when the leaf size is below 1.
  KdTreeIndex(std::vector<Vector3> points, int maxPointsPerLeafNode);
  ~KdTreeIndex();
  KdTreeIndex(KdTreeIndex&&) noexcept;
  KdTreeIndex& operator=(KdTreeIndex&&) noexcept;

  std::size_t Count() const;
  /// The tree's point array. Positions may be changed in place; queries
  /// follow them only after `Rebuild`.
  std::span<Vector3> Points();
  std::span<const Vector3> Points() const;
  /// Rebuilds the whole tree over the current positions, same leaf size.
  void Rebuild();

  /// Replaces `result` with the indices of the `k` points nearest to
  /// `position`, reported from the farthest to the nearest; fewer when the
  /// tree holds fewer points, none when `k` is 0 or less.
  void KNearest(KdTreeQuery& query, const Vector3& position, int k, std::vector<int>& result) const;
  /// Replaces `result` with the indices of the points closer to `position`
  /// than `radius`, in no particular order; none for a negative radius.
  void Radius(KdTreeQuery& query, const Vector3& position, float radius, std::vector<int>& result) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine

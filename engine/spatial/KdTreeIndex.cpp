/*
 * Answers nearest-point and radius queries by handing an owned point array to nanoflann. Impl
 * holds the array and the tree together, and the tree reads coordinates through PointCloud's
 * callbacks. Queries leave the index unchanged, write their scratch data into the caller's
 * KdTreeQuery and then copy point indices into result.
 */
#include "engine/spatial/KdTreeIndex.h"

#include <algorithm>
#include <nanoflann.hpp>

#include "engine/Exceptions.h"

namespace engine {

namespace {

struct PointCloud {
  std::vector<Vector3> points;

  std::size_t kdtree_get_point_count() const { return points.size(); }
  float kdtree_get_pt(std::size_t index, std::size_t dim) const {
    return points[index][static_cast<glm::length_t>(dim)];
  }
  // Returning false tells nanoflann to compute the bounding box itself from the points.
  template <class Box>
  bool kdtree_get_bbox(Box&) const {
    return false;
  }
};

using Tree = nanoflann::KDTreeSingleIndexAdaptor<nanoflann::L2_Simple_Adaptor<float, PointCloud>, PointCloud,
                                                 3, std::uint32_t>;

std::size_t LeafSize(int maxPointsPerLeafNode) {
  // A leaf of 0 points would never stop splitting.
  if (maxPointsPerLeafNode < 1) throw ArgumentOutOfRangeException("maxPointsPerLeafNode must be at least 1");
  return static_cast<std::size_t>(maxPointsPerLeafNode);
}

}  // namespace

// The tree refers to cloud by reference, so the pair must keep its address; living behind impl_,
// it does when a KdTreeIndex is moved.
struct KdTreeIndex::Impl {
  Impl(std::vector<Vector3> points, std::size_t leafSize)
      : cloud{std::move(points)}, tree(3, cloud, nanoflann::KDTreeSingleIndexAdaptorParams(leafSize)) {}

  PointCloud cloud;  // before the tree, which reads it while it is built
  Tree tree;
};

KdTreeQuery::KdTreeQuery(std::size_t nodeBuffer) {
  indices_.reserve(nodeBuffer);
  squaredDistances_.reserve(nodeBuffer);
  matches_.reserve(nodeBuffer);
}

KdTreeIndex::KdTreeIndex(std::vector<Vector3> points, int maxPointsPerLeafNode)
    : impl_(std::make_unique<Impl>(std::move(points), LeafSize(maxPointsPerLeafNode))) {}

// Defaulted here, where Impl is complete, as unique_ptr needs that to delete it. A moved-from
// index has a null impl_ and may only be destroyed or assigned to.
KdTreeIndex::~KdTreeIndex() = default;
KdTreeIndex::KdTreeIndex(KdTreeIndex&&) noexcept = default;
KdTreeIndex& KdTreeIndex::operator=(KdTreeIndex&&) noexcept = default;

std::size_t KdTreeIndex::Count() const { return impl_->cloud.points.size(); }
std::span<Vector3> KdTreeIndex::Points() { return impl_->cloud.points; }
std::span<const Vector3> KdTreeIndex::Points() const { return impl_->cloud.points; }

void KdTreeIndex::Rebuild() { impl_->tree.buildIndex(); }

void KdTreeIndex::KNearest(KdTreeQuery& query, const Vector3& position, int k,
                           std::vector<int>& result) const {
  result.clear();
  // A negative k must stop here: cast to size_t it would turn huge, and std::min would then ask
  // for every point.
  if (k <= 0 || Count() == 0) return;
  // Buffers sized to what the tree can report, not to what was asked.
  const std::size_t wanted = std::min(static_cast<std::size_t>(k), Count());
  query.indices_.resize(wanted);
  query.squaredDistances_.resize(wanted);
  const float at[3] = {position.x, position.y, position.z};
  const std::size_t found =
      impl_->tree.knnSearch(at, wanted, query.indices_.data(), query.squaredDistances_.data());
  // nanoflann fills the buffers nearest first, so reading backwards puts the farthest first.
  for (std::size_t i = found; i > 0; --i) result.push_back(static_cast<int>(query.indices_[i - 1]));
}

void KdTreeIndex::Radius(KdTreeQuery& query, const Vector3& position, float radius,
                         std::vector<int>& result) const {
  result.clear();
  // Written as a negation so that NaN is rejected too. A radius of 0 passes but matches nothing,
  // as the limit is strict.
  if (!(radius >= 0) || Count() == 0) return;
  const float at[3] = {position.x, position.y, position.z};
  // The metric is the squared distance; unsorted, since callers take a set.
  nanoflann::RadiusResultSet<float, std::uint32_t> found(radius * radius, query.matches_);
  impl_->tree.radiusSearchCustomCallback(at, found, nanoflann::SearchParams(32, 0.f, false));
  for (const auto& m : query.matches_) result.push_back(static_cast<int>(m.first));
}

}  // namespace engine

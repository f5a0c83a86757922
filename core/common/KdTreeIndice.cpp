#include "core/common/KdTreeIndice.h"

#include "engine/Exceptions.h"

namespace Quenvar::SDK {

namespace {

std::size_t Capacity(int maxResult) {
  if (maxResult < 0) throw engine::ArgumentOutOfRangeException("maxResult must not be negative");
  return static_cast<std::size_t>(maxResult);
}

}  // namespace

KdTreeIndice::KdTreeIndice(std::span<const engine::Vector3> points, int maxResult, int maxPointsPerLeafNode)
    : _tree(std::vector<engine::Vector3>(points.begin(), points.end()), maxPointsPerLeafNode) {
  _result.reserve(Capacity(maxResult));
}

int KdTreeIndice::GetClosest(const engine::Vector3& pos) {
  _result.clear();
  _tree.KNearest(_query, pos, 1, _result);
  if (_result.empty()) throw engine::IndexOutOfRangeException("the index holds no point");
  return _result.front();
}

const std::vector<int>& KdTreeIndice::GetRadius(const engine::Vector3& pos, float radius) {
  _result.clear();
  _tree.Radius(_query, pos, radius, _result);
  return _result;
}

}  // namespace Quenvar::SDK

#include "core/common/ListExtensions.h"

#include <limits>

namespace Quenvar::SDK {

engine::Vector3 ListExtensions::CenterPoint(std::span<const engine::Vector3> list) {
  // Spelled out rather than dividing by zero.
  if (list.empty()) return engine::Vector3(std::numeric_limits<float>::quiet_NaN());
  engine::Vector3 sum(0.f);
  for (const engine::Vector3& p : list) sum += p;
  return sum / static_cast<float>(list.size());
}

}  // namespace Quenvar::SDK

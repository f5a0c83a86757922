#include "core/common/LayerMaskList.h"

#include "engine/loop/Project.h"
#include "engine/loop/Runtime.h"

namespace Quenvar::IDS {
namespace {
struct Masks {
  std::uint32_t defaultMask, touchable, raycastGround, obstacle;
};

const Masks& Resolved() {
  static const Masks masks = [] {
    const engine::Project& p = engine::Runtime::Current().project();
    return Masks{LayerMaskList::MaskOf(p, "Default"), LayerMaskList::MaskOf(p, "Touchable"),
                 LayerMaskList::MaskOf(p, "RaycastGround"), LayerMaskList::MaskOf(p, "Obstacle")};
  }();
  return masks;
}
}  // namespace

std::uint32_t LayerMaskList::MaskOf(const engine::Project& project, const std::string& layerName) {
  int index = project.NameToLayer(layerName);
  return index < 0 ? 0u : 1u << index;
}

std::uint32_t LayerMaskList::Default() { return Resolved().defaultMask; }
std::uint32_t LayerMaskList::Touchable() { return Resolved().touchable; }
std::uint32_t LayerMaskList::RaycastGround() { return Resolved().raycastGround; }
std::uint32_t LayerMaskList::Obstacle() { return Resolved().obstacle; }

}  // namespace Quenvar::IDS

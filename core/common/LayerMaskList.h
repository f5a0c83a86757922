#pragma once
#include <cstdint>
#include <string>

namespace engine {
struct Project;
}

namespace Quenvar::IDS {

/// Physics layer masks of the game's layers, resolved once, on first use,
/// from the current runtime's project settings, and fixed afterwards. A
/// name that is not a layer gives the mask 0, which every query filtered
/// by it hits nothing with. Throws InvalidOperationException when first
/// used with no runtime running (and resolves on a later use).
class LayerMaskList {
 public:
  LayerMaskList() = delete;

  /// The mask of "Default".
  static std::uint32_t Default();
  /// The mask of "Touchable".
  static std::uint32_t Touchable();
  /// The mask of "RaycastGround".
  static std::uint32_t RaycastGround();
  /// The mask of "Obstacle".
  static std::uint32_t Obstacle();

  /// The mask of one layer name in `project`: 1 << its index, or 0 when no
  /// layer has that name.
  static std::uint32_t MaskOf(const engine::Project& project, const std::string& layerName);
};

}  // namespace Quenvar::IDS

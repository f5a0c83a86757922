#pragma once
#include <array>
#include <cstdint>

#include "core/common/EnumMembers.h"

namespace Quenvar::Game {

/// The scene objects a step shows, hides, moves or points at, registered by
/// `TutorialRegister`. Highlights and overlays are switched by activating
/// their objects, arrow anchors are only read for their position, the mask
/// is only moved.
enum class TutorialId : std::int32_t {
  None = 0,
  UIOverlayBgFull = 1,
  DrawingFinger = 2,
  UIIrisFood = 3,
  UIIrisHammer = 4,
  UIIrisUpgradeHammer = 5,
  UIIrisStart = 6,
  UIAnchorArrowUpgradeHammer = 7,
  UIAnchorArrowStart = 8,
  UIIrisUpgradeForce = 9,
  UIAnchorArrowUpgradeForce = 10,
  UIIrisUnlockOnMap = 11,
  AnchorArrowUnlockOnMap = 12,
  UIIrisUMaskUnlockOnMap = 13,
};

}  // namespace Quenvar::Game

namespace Quenvar::SDK {

template <>
struct EnumMembers<::Quenvar::Game::TutorialId> {
  using Id = ::Quenvar::Game::TutorialId;
  static constexpr std::array values{Id::None,
                                     Id::UIOverlayBgFull,
                                     Id::DrawingFinger,
                                     Id::UIIrisFood,
                                     Id::UIIrisHammer,
                                     Id::UIIrisUpgradeHammer,
                                     Id::UIIrisStart,
                                     Id::UIAnchorArrowUpgradeHammer,
                                     Id::UIAnchorArrowStart,
                                     Id::UIIrisUpgradeForce,
                                     Id::UIAnchorArrowUpgradeForce,
                                     Id::UIIrisUnlockOnMap,
                                     Id::AnchorArrowUnlockOnMap,
                                     Id::UIIrisUMaskUnlockOnMap};
};

}  // namespace Quenvar::SDK

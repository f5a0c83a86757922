/*
 * Configures the shared upgrade runner for the Hammer track and names UpgradeForce as the step
 * that follows.
 */
#pragma once
#include "game/hud/LocalizationTerms.h"
#include "game/tutorial/TutorialUpgradeRunner.h"

namespace Quenvar::Game {

/// `UpgradeHammer`: points at the Hammer upgrade on the `Main` panel after a level.
class TutorialUpgradeHammer final : public TutorialUpgradeRunner {
 public:
  // The braces fill TutorialUpgradeTarget in field order: track, iris, anchor, text. Iris and
  // anchor are both TutorialId values, so swapping them would still compile.
  TutorialUpgradeHammer(::Quenvar::SDK::ISignal& signal, ::Quenvar::SDK::IWallet& wallet,
                        IdleLevelGroup& idleLevelGroup, engine::Handle<TutorialArrow> arrow,
                        TutorialTransformContainer& tutorialTransformContainer)
      : TutorialUpgradeRunner(
            TutorialStep::UpgradeHammer, TutorialStep::UpgradeForce,
            {IdleLevelId::Hammer, TutorialId::UIIrisUpgradeHammer, TutorialId::UIAnchorArrowUpgradeHammer,
             &LocalizationTerms::tuto_upgrade_hammer},
            signal, wallet, idleLevelGroup, std::move(arrow), tutorialTransformContainer) {}
};

}  // namespace Quenvar::Game

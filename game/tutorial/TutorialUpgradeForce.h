/*
 * Supplies the Force data to the shared upgrade runner and adds no behaviour of its own; the step
 * that follows is UnlockElementOnMap.
 */
#pragma once
#include "game/hud/LocalizationTerms.h"
#include "game/tutorial/TutorialUpgradeRunner.h"

namespace Quenvar::Game {

/// `UpgradeForce`: points at the Force upgrade on the `Main` panel after a level.
class TutorialUpgradeForce final : public TutorialUpgradeRunner {
 public:
  // The text is passed as a function pointer, so the string is fetched whenever the runner shows
  // it rather than once at construction.
  TutorialUpgradeForce(::Quenvar::SDK::ISignal& signal, ::Quenvar::SDK::IWallet& wallet,
                       IdleLevelGroup& idleLevelGroup, engine::Handle<TutorialArrow> arrow,
                       TutorialTransformContainer& tutorialTransformContainer)
      : TutorialUpgradeRunner(TutorialStep::UpgradeForce, TutorialStep::UnlockElementOnMap,
                              {IdleLevelId::Force, TutorialId::UIIrisUpgradeForce,
                               TutorialId::UIAnchorArrowUpgradeForce, &LocalizationTerms::tuto_upgrade_force},
                              signal, wallet, idleLevelGroup, std::move(arrow), tutorialTransformContainer) {}
};

}  // namespace Quenvar::Game

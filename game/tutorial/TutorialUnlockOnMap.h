#pragma once
#include "core/economy/IWallet.h"
#include "game/tutorial/TutorialEvent.h"
#include "game/tutorial/TutorialStepRunnerBase.h"
#include "kit/input/IScreenSpaceConversion.h"

namespace Quenvar::Game {

/// `UnlockElementOnMap`: after the first `Battle` panel, an announced
/// element to unlock gets 10 `Ham`, a highlight, the mask and the arrow
/// 100 pixels above it, with game time frozen; once it is unlocked the
/// obstacle is explained; the continue button advances.
class TutorialUnlockOnMap final : public TutorialStepRunnerBase {
 public:
  TutorialUnlockOnMap(::Quenvar::SDK::ISignal& signal, ::Quenvar::SDK::IWallet& wallet,
                      engine::Handle<TutorialArrow> arrow,
                      TutorialTransformContainer& tutorialTransformContainer,
                      ::Quenvar::SDK::IScreenSpaceConversion& screenSpaceConversion);

  void Run() override;

 private:
  void Clean() override;
  void ShowElement(const TutorialEvent& event);
  void ExplainObstacle();

  ::Quenvar::SDK::IWallet& _wallet;
  ::Quenvar::SDK::IScreenSpaceConversion& _screenSpaceConversion;
};

}  // namespace Quenvar::Game

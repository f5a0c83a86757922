#pragma once
#include "core/economy/IWallet.h"
#include "game/tutorial/TutorialStepRunnerBase.h"

namespace Quenvar::Game {

/// `NoMoreHammer`: from the first `Battle` panel (which tops an empty `Ham`
/// up to 1), every wallet change that leaves `Ham` at 0 highlights it,
/// freezes game time and explains it; the continue button advances.
class TutorialNoMoreHammer final : public TutorialStepRunnerBase {
 public:
  TutorialNoMoreHammer(::Quenvar::SDK::ISignal& signal, ::Quenvar::SDK::IWallet& wallet,
                       TutorialTransformContainer& tutorialTransformContainer);

  void Run() override;

 private:
  void Clean() override;

  ::Quenvar::SDK::IWallet& _wallet;
};

}  // namespace Quenvar::Game

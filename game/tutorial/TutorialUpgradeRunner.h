#pragma once
#include <cstdint>
#include <string>

#include "core/economy/IWallet.h"
#include "game/progression/IdleLevel.h"
#include "game/progression/IdleLevelId.h"
#include "game/tutorial/TutorialStepRunnerBase.h"

namespace Quenvar::Game {

/// What an upgrade step points at: its track, its highlight, its arrow
/// anchor and its text.
struct TutorialUpgradeTarget {
  IdleLevelId track = IdleLevelId::None;
  TutorialId iris = TutorialId::None;
  TutorialId anchor = TutorialId::None;
  std::string (*text)() = nullptr;
};

/// An upgrade step, on the `Main` panel after a level: it points at the
/// upgrade button while the coins cover the next price and at the start
/// button once they do not, checking two frames after every wallet change;
/// the next `Battle` panel advances, bought or not. Game time is left alone.
class TutorialUpgradeRunner : public TutorialStepRunnerBase {
 public:
  void Run() override;

 protected:
  TutorialUpgradeRunner(TutorialStep step, TutorialStep nextStep, TutorialUpgradeTarget target,
                        ::Quenvar::SDK::ISignal& signal, ::Quenvar::SDK::IWallet& wallet,
                        IdleLevelGroup& idleLevelGroup, engine::Handle<TutorialArrow> arrow,
                        TutorialTransformContainer& tutorialTransformContainer);

 private:
  void Clean() override;
  void ShowArrow(TutorialId id) { ShowArrowAt(id); }
  void ShowUpgrade();
  void CheckCoins(::Quenvar::SDK::IWallet& wallet);

  TutorialUpgradeTarget _target;
  ::Quenvar::SDK::IWallet& _wallet;
  IdleLevelGroup& _idleLevelGroup;
  // Per pass on the Main panel.
  IdleLevel* _idleLevel = nullptr;
  std::int32_t _counter = 0;
};

}  // namespace Quenvar::Game

#include "game/tutorial/TutorialNoMoreHammer.h"

#include "game/hud/LocalizationTerms.h"
#include "kit/ui/UIPanelName.h"

namespace Quenvar::Game {

using ::Quenvar::IDS::UIPanelName;
using ::Quenvar::SDK::IWallet;
using ::Quenvar::SDK::WalletCurrency;

TutorialNoMoreHammer::TutorialNoMoreHammer(::Quenvar::SDK::ISignal& signal, IWallet& wallet,
                                           TutorialTransformContainer& tutorialTransformContainer)
    : TutorialStepRunnerBase(TutorialStep::NoMoreHammer, TutorialStep::UpgradeHammer, signal,
                             tutorialTransformContainer),
      _wallet(wallet) {}

void TutorialNoMoreHammer::Run() {
  Listen(_signal.GetObservable<UIPanelName>().First(
             [](UIPanelName name) { return name == UIPanelName::Battle; }),
         [this](UIPanelName) {
           // Reached with nothing left: the coaching waits for the next time it runs out.
           if (_wallet.Fortune(WalletCurrency::Ham) <= 0) _wallet.Add(WalletCurrency::Ham, 1);
           Listen(_wallet.Observable().Where([](IWallet* w) { return w->Fortune(WalletCurrency::Ham) == 0; }),
                  [this](IWallet*) {
                    SetHighlight(TutorialId::UIIrisHammer, true);
                    Freeze();
                    ShowMessage(TutorialMessageKey::Top, LocalizationTerms::tuto_hammer_empty(), true);
                  });
         });
}

void TutorialNoMoreHammer::Clean() { SetHighlight(TutorialId::UIIrisHammer, false); }

}  // namespace Quenvar::Game

/*
 * Waits for a Battle panel and then a Main panel, shows the upgrade hint, and from then on lets
 * wallet changes decide where the arrow points and what the message says. Each check compares the
 * coins with the track's next price. ShowUpgrade has to run before CheckCoins, because it fetches
 * the track and resets the counter that the check reads.
 */
#include "game/tutorial/TutorialUpgradeRunner.h"

#include <string>

#include "engine/Exceptions.h"
#include "game/hud/LocalizationTerms.h"
#include "kit/ui/UIPanelName.h"

namespace Quenvar::Game {

using ::Quenvar::IDS::UIPanelName;
using ::Quenvar::SDK::IWallet;
using ::Quenvar::SDK::WalletCurrency;

TutorialUpgradeRunner::TutorialUpgradeRunner(TutorialStep step, TutorialStep nextStep,
                                             TutorialUpgradeTarget target, ::Quenvar::SDK::ISignal& signal,
                                             IWallet& wallet, IdleLevelGroup& idleLevelGroup,
                                             engine::Handle<TutorialArrow> arrow,
                                             TutorialTransformContainer& tutorialTransformContainer)
    : TutorialStepRunnerBase(step, nextStep, signal, tutorialTransformContainer, true, std::move(arrow)),
      _target(target),
      _wallet(wallet),
      _idleLevelGroup(idleLevelGroup) {}

void TutorialUpgradeRunner::Run() {
  auto panels = _signal.GetObservable<UIPanelName>();
  // The handler keeps its own copy of panels, since it runs after this function's local is gone.
  Listen(panels.First([](UIPanelName name) { return name == UIPanelName::Battle; }),
         [this, panels](UIPanelName) {
           Listen(panels.First([](UIPanelName name) { return name == UIPanelName::Main; }),
                  [this](UIPanelName) { ShowUpgrade(); });
         });
}

void TutorialUpgradeRunner::ShowUpgrade() {
  Clean();
  SetHighlight(_target.iris, true);
  ShowMessage(TutorialMessageKey::Top, _target.text(), false);
  ShowArrow(_target.anchor);
  // A missing track is not reported here but by the throw in CheckCoins.
  _idleLevel = _idleLevelGroup.Get(_target.track);
  _counter = 0;
  Listen(_wallet.Observable().DelayFrame(2), [this](IWallet* wallet) { CheckCoins(*wallet); });
  Listen(_signal.GetObservable<UIPanelName>().Where(
             [](UIPanelName name) { return name == UIPanelName::Battle; }),
         [this](UIPanelName) { Advance(); });
}

void TutorialUpgradeRunner::CheckCoins(IWallet& wallet) {
  if (!_idleLevel)
    throw engine::NullReferenceException("the settings have no upgrade track " +
                                         std::to_string(static_cast<std::int32_t>(_target.track)));
  // Coins equal to the price count as enough: at a price of 50, 49 points to the start button and
  // 50 to the upgrade.
  if (wallet.Fortune(WalletCurrency::Coin) < _idleLevel->CostNext()) {
    Clean();
    SetHighlight(TutorialId::UIIrisStart, true);
    ShowArrow(TutorialId::UIAnchorArrowStart);
    ShowMessage(TutorialMessageKey::Top, LocalizationTerms::tuto_continue(), false);
  } else {
    ShowArrow(_target.anchor);
    ShowMessage(TutorialMessageKey::Top,
                _counter == 0 ? _target.text() : LocalizationTerms::tuto_continue_upgrading(), false);
  }
  // Counts checks of either outcome, so only the first check of a pass can show the track's own
  // text.
  ++_counter;
}

void TutorialUpgradeRunner::Clean() {
  SetHighlight(_target.iris, false);
  SetHighlight(TutorialId::UIIrisStart, false);
}

}  // namespace Quenvar::Game

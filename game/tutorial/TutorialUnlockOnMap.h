#pragma once
#include "core/economy/IWallet.h"
#include "engine/rx/Disposable.h"
#include "game/tutorial/TutorialEvent.h"
#include "game/tutorial/TutorialStepRunnerBase.h"
#include "kit/input/IScreenSpaceConversion.h"

namespace Quenvar::Game {

/// `UnlockElementOnMap`: after the first `Battle` panel, an announced
/// element to unlock gets 10 `Ham`, a highlight, the mask and the arrow
/// 100 pixels above it, with game time frozen; until it is unlocked the
/// `Ham` balance is kept at the element's price or above, so the frozen
/// level can always be left; once it is unlocked the obstacle is explained;
/// the continue button advances.
class TutorialUnlockOnMap final : public TutorialStepRunnerBase {
 public:
  TutorialUnlockOnMap(::Quenvar::SDK::ISignal& signal, ::Quenvar::SDK::IWallet& wallet,
                      engine::Handle<TutorialArrow> arrow,
                      TutorialTransformContainer& tutorialTransformContainer,
                      ::Quenvar::SDK::IScreenSpaceConversion& screenSpaceConversion);

  ~TutorialUnlockOnMap() override { _coverPrice.Dispose(); }

  void Run() override;

 private:
  void Clean() override;
  void ShowElement(const TutorialEvent& event);
  void ExplainObstacle();
  /// Tops `Ham` up to `_price` when the balance is below it.
  void CoverPrice();

  ::Quenvar::SDK::IWallet& _wallet;
  ::Quenvar::SDK::IScreenSpaceConversion& _screenSpaceConversion;
  int _price = 0;                      // of the element the coaching waits on
  engine::rx::Disposable _coverPrice;  // the wallet watch until the purchase
};

}  // namespace Quenvar::Game

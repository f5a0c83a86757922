#include "game/tutorial/TutorialUnlockOnMap.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "game/hud/LocalizationTerms.h"
#include "game/progression/UnlockableObject.h"
#include "game/tutorial/TutorialArrow.h"
#include "game/tutorial/TutorialTransformContainer.h"
#include "kit/ui/UIPanelName.h"

namespace Quenvar::Game {

using ::Quenvar::IDS::UIPanelName;

namespace {

/// Where a screen point lies in `placed`'s world units: canvas units on a
/// screen canvas (whose units are not pixels), the point itself elsewhere.
engine::Vector2 ScreenToPlacement(const engine::Transform& placed, engine::Vector2 screen) {
  // The canvas is looked up from the placed object's own parents, so the same screen point can
  // give different coordinates for the mask and for the arrow.
  if (const auto* canvas = placed.GetComponentInParent<engine::ui::Canvas>(true))
    return canvas->ScreenToCanvas(screen);
  return screen;
}

bool Is(const TutorialEvent& event, TutorialEventName name) { return event.EventName == name; }

}  // namespace

TutorialUnlockOnMap::TutorialUnlockOnMap(::Quenvar::SDK::ISignal& signal, ::Quenvar::SDK::IWallet& wallet,
                                         engine::Handle<TutorialArrow> arrow,
                                         TutorialTransformContainer& tutorialTransformContainer,
                                         ::Quenvar::SDK::IScreenSpaceConversion& screenSpaceConversion)
    : TutorialStepRunnerBase(TutorialStep::UnlockElementOnMap, TutorialStep::YellowDrawArea, signal,
                             tutorialTransformContainer, true, std::move(arrow)),
      _wallet(wallet),
      _screenSpaceConversion(screenSpaceConversion) {}

void TutorialUnlockOnMap::Run() {
  Listen(_signal.GetObservable<UIPanelName>().First(
             [](UIPanelName name) { return name == UIPanelName::Battle; }),
         [this](UIPanelName) {
           Listen(_signal.GetObservable<TutorialEvent>().First(
                      [](const TutorialEvent& e) { return Is(e, TutorialEventName::ShowElementToUnlock); }),
                  [this](const TutorialEvent& e) { ShowElement(e); });
         });
}

void TutorialUnlockOnMap::ShowElement(const TutorialEvent& event) {
  Clean();
  // The map's buyable objects are priced in wall material.
  _wallet.Add(::Quenvar::SDK::WalletCurrency::Ham, 10);
  // Time is frozen, so nothing refills while the coaching waits, and building
  // goes on while frozen: a low balance, or a stroke under way, would leave
  // the purchase out of reach for good. The price stays covered until the
  // purchase; the watch runs a frame late so that the purchase's own spend
  // ends it before it could pay the price back.
  if (const auto* buyable =
          event.SenderTr ? event.SenderTr->GetComponentInParent<UnlockableObject>(true) : nullptr) {
    _price = buyable->price;
    CoverPrice();
    _coverPrice = _wallet.Observable().DelayFrame(1).Subscribe(
        std::function<void(::Quenvar::SDK::IWallet*)>([this](::Quenvar::SDK::IWallet*) { CoverPrice(); }));
  }
  SetHighlight(TutorialId::UIIrisUnlockOnMap, true);
  const engine::Vector2 p = _screenSpaceConversion.WorldSpaceToScreenSpace(event.SenderTr->position());
  if (engine::Transform* mask = _tutorialTransformContainer.Get(TutorialId::UIIrisUMaskUnlockOnMap)) {
    engine::Vector2 at = ScreenToPlacement(*mask, p);
    mask->setPosition({at.x, at.y, 0});
  }
  Freeze();
  ShowMessage(TutorialMessageKey::Bottom, LocalizationTerms::tuto_unlock_on_map(), false);
  const engine::Vector2 above{p.x, p.y + 100};  // screen pixels above the element
  if (auto* arrow = _arrow.get())
    ShowArrowAt(ScreenToPlacement(arrow->transform(), above));
  else
    ShowArrowAt(above);
  Listen(_signal.GetObservable<TutorialEvent>().First(
             [](const TutorialEvent& e) { return Is(e, TutorialEventName::ElementToUnlockUnlocked); }),
         [this](const TutorialEvent&) { ExplainObstacle(); });
}

void TutorialUnlockOnMap::CoverPrice() {
  const int balance = _wallet.Fortune(::Quenvar::SDK::WalletCurrency::Ham);
  if (balance < _price) _wallet.Add(::Quenvar::SDK::WalletCurrency::Ham, _price - balance);
}

void TutorialUnlockOnMap::ExplainObstacle() {
  // Takes the iris down before the full overlay goes up; the freeze made in ShowElement is not
  // touched here.
  Clean();
  SetHighlight(TutorialId::UIOverlayBgFull, true);
  ShowMessage(TutorialMessageKey::Bottom, LocalizationTerms::tuto_obstacle(), true);
}

void TutorialUnlockOnMap::Clean() {
  _coverPrice.Dispose();
  SetHighlight(TutorialId::UIIrisUnlockOnMap, false);
  SetHighlight(TutorialId::UIOverlayBgFull, false);
}

}  // namespace Quenvar::Game

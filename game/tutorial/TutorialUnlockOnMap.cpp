/*
 * Drives one tutorial step as a chain of one-shot subscriptions, each opening the next: a Battle
 * panel, the event that offers an element, then the event that says it was unlocked. The middle
 * stage turns the element's world position into a screen point, from which the mask and the arrow
 * are placed. Both display stages begin with Clean, so the highlight of one does not linger into
 * the next.
 */
#include "game/tutorial/TutorialUnlockOnMap.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "game/hud/LocalizationTerms.h"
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
  SetHighlight(TutorialId::UIIrisUnlockOnMap, true);
  const engine::Vector2 p = _screenSpaceConversion.WorldSpaceToScreenSpace(event.SenderTr->position());
  // Get gives null when the mask is not registered or has been destroyed; the step then goes on
  // without moving it.
  if (engine::Transform* mask = _tutorialTransformContainer.Get(TutorialId::UIIrisUMaskUnlockOnMap)) {
    engine::Vector2 at = ScreenToPlacement(*mask, p);
    mask->setPosition({at.x, at.y, 0});
  }
  Freeze();
  ShowMessage(TutorialMessageKey::Bottom, LocalizationTerms::tuto_unlock_on_map(), false);
  // Added before the conversion, so the gap is measured in screen pixels whatever the canvas
  // scale: an element at (400, 300) gives (400, 400).
  const engine::Vector2 above{p.x, p.y + 100};  // screen pixels above the element
  if (auto* arrow = _arrow.get())
    ShowArrowAt(ScreenToPlacement(arrow->transform(), above));
  else
    ShowArrowAt(above);
  Listen(_signal.GetObservable<TutorialEvent>().First(
             [](const TutorialEvent& e) { return Is(e, TutorialEventName::ElementToUnlockUnlocked); }),
         [this](const TutorialEvent&) { ExplainObstacle(); });
}

void TutorialUnlockOnMap::ExplainObstacle() {
  // Takes the iris down before the full overlay goes up; the freeze made in ShowElement is not
  // touched here.
  Clean();
  SetHighlight(TutorialId::UIOverlayBgFull, true);
  ShowMessage(TutorialMessageKey::Bottom, LocalizationTerms::tuto_obstacle(), true);
}

// Switches off both highlights whichever stage is showing, which lets either stage call it first.
void TutorialUnlockOnMap::Clean() {
  SetHighlight(TutorialId::UIIrisUnlockOnMap, false);
  SetHighlight(TutorialId::UIOverlayBgFull, false);
}

}  // namespace Quenvar::Game

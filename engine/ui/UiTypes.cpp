/*
 * Registers the sprite atlas as an asset and the canvas, localisation, drawing and input classes
 * as components, each under a text key equal to its class name.
 */
#include "engine/ui/UiTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "engine/loc/Localization.h"
#include "engine/loc/Localize.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Scroller.h"
#include "engine/ui/Slider.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Text.h"

namespace engine::ui {

void RegisterUiTypes(TypeRegistry& types) {
  types.RegisterAsset<SpriteAtlas>("SpriteAtlas");
  types.RegisterComponent<Canvas>("Canvas");
  types.RegisterComponent<LocalizeTerms>("LocalizeTerms");
  types.RegisterComponent<Localize>("Localize");
  types.RegisterComponent<CanvasGroup>("CanvasGroup");
  types.RegisterComponent<Image>("Image");
  types.RegisterComponent<Text>("Text");
  types.RegisterComponent<Slider>("Slider");
  types.RegisterComponent<Scroller>("Scroller");
  // Click is registered as well, so the button's action can be looked up by name; the string is
  // separate from the C++ method name.
  types.RegisterComponent<Button>("Button").Method("Click", &Button::Click);
}

}  // namespace engine::ui

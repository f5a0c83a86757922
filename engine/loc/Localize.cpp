/*
 * Looks up the component's term in the current localization table and writes the result into the
 * Text on the same object.
 */
#include "engine/loc/Localize.h"

#include "engine/Exceptions.h"
#include "engine/loc/Localization.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

namespace engine {

void Localize::Apply() {
  auto* text = GetComponent<ui::Text>();
  if (!text)
    throw InvalidOperationException("Localize on \"" + gameObject().name() + "\" needs a Text on its object");
  text->text = Localization::Current().GetTranslation(term);
}

}  // namespace engine

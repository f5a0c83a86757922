#include "engine/ui/CanvasGroup.h"

#include "engine/scene/GameObject.h"

namespace engine::ui {

float CanvasGroup::EffectiveAlpha(const GameObject& go) {
  float a = 1;
  for (const GameObject* g = &go; g; g = g->ParentObject())
    for (CanvasGroup* cg : g->GetComponents<CanvasGroup>())
      if (cg->enabled()) a *= cg->alpha;
  return a;
}

bool CanvasGroup::BlocksRaycasts(const GameObject& go) {
  for (const GameObject* g = &go; g; g = g->ParentObject())
    for (CanvasGroup* cg : g->GetComponents<CanvasGroup>())
      if (cg->enabled() && !cg->blocksRaycasts) return false;
  return true;
}

bool CanvasGroup::Interactable(const GameObject& go) {
  for (const GameObject* g = &go; g; g = g->ParentObject())
    for (CanvasGroup* cg : g->GetComponents<CanvasGroup>())
      if (cg->enabled() && !cg->interactable) return false;
  return true;
}

}  // namespace engine::ui

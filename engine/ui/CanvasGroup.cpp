#include "engine/ui/CanvasGroup.h"

#include "engine/scene/GameObject.h"

namespace engine::ui {

namespace {

/// Calls `f` with every live, enabled group on the object and its ancestors,
/// nearest first, until it returns false; no list is made.
template <class F>
void ForEachGroupUp(const GameObject& go, F&& f) {
  for (const GameObject* g = &go; g; g = g->ParentObject())
    for (const auto& c : g->components())
      if (c->IsAlive())
        if (auto* cg = dynamic_cast<const CanvasGroup*>(c.get()); cg && cg->enabled())
          if (!f(*cg)) return;
}

}  // namespace

float CanvasGroup::EffectiveAlpha(const GameObject& go) {
  float a = 1;
  ForEachGroupUp(go, [&](const CanvasGroup& cg) {
    a *= cg.alpha;
    return true;
  });
  return a;
}

bool CanvasGroup::BlocksRaycasts(const GameObject& go) {
  bool blocks = true;
  ForEachGroupUp(go, [&](const CanvasGroup& cg) { return blocks = cg.blocksRaycasts; });
  return blocks;
}

bool CanvasGroup::Interactable(const GameObject& go) {
  bool interactable = true;
  ForEachGroupUp(go, [&](const CanvasGroup& cg) { return interactable = cg.interactable; });
  return interactable;
}

}  // namespace engine::ui

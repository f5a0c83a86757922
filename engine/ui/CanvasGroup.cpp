#include "engine/ui/CanvasGroup.h"

#include "engine/scene/GameObject.h"

namespace engine::ui {

namespace {

/// Calls `f` with every live, enabled group on the object itself, in
/// component order, until it returns false; false when it did.
template <class F>
bool ForEachGroupOn(const GameObject& go, F&& f) {
  for (const auto& c : go.components())
    if (c->IsAlive())
      if (auto* cg = dynamic_cast<const CanvasGroup*>(c.get()); cg && cg->enabled())
        if (!f(*cg)) return false;
  return true;
}

/// The same on the object and its ancestors, nearest first; no list is made.
template <class F>
void ForEachGroupUp(const GameObject& go, F&& f) {
  for (const GameObject* g = &go; g; g = g->ParentObject())
    if (!ForEachGroupOn(*g, f)) return;
}

}  // namespace

float CanvasGroup::ApplyOwnAlphas(const GameObject& go, float alpha) {
  ForEachGroupOn(go, [&](const CanvasGroup& cg) {
    alpha *= cg.alpha;
    return true;
  });
  return alpha;
}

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

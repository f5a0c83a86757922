#pragma once
#include "engine/assets/FieldVisitor.h"
#include "engine/scene/Component.h"

namespace engine::ui {

/// Fades and blocks a UI subtree: alphas multiply down the tree.
class CanvasGroup : public Component {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;

  void Visit(FieldVisitor& v) override {
    Field(v, "alpha", alpha);
    Field(v, "interactable", interactable);
    Field(v, "blocksRaycasts", blocksRaycasts);
  }

  /// The product of the alphas of every enabled group on the object and its ancestors.
  static float EffectiveAlpha(const GameObject& go);
  /// `alpha` times the alpha of every enabled group on the object itself, in
  /// component order: one step of a walk down the tree, where
  /// EffectiveAlpha walks up.
  static float ApplyOwnAlphas(const GameObject& go, float alpha);
  /// False when a group on the object or an ancestor stops raycasts.
  static bool BlocksRaycasts(const GameObject& go);
  /// False when a group on the object or an ancestor is not interactable.
  static bool Interactable(const GameObject& go);
};

}  // namespace engine::ui

#pragma once
#include "engine/assets/FieldVisitor.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace engine::ui {

/// Something drawn on a canvas, and hit by pointer raycasts when
/// `raycastTarget`. Its rectangle is its object's RectTransform.
class Graphic : public Component {
 public:
  Color color = Color::White();
  bool raycastTarget = true;

  void Visit(FieldVisitor& v) override {
    Field(v, "color", color);
    Field(v, "raycastTarget", raycastTarget);
  }
};

}  // namespace engine::ui

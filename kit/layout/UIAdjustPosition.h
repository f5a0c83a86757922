#pragma once
#include "engine/assets/FieldVisitor.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"

namespace Quenvar::SDK {

/// Keeps `uiElement` inside `parentRect` (its parent) after every frame by
/// moving its anchored position back over any edge it crosses.
class UIAdjustPosition : public engine::Component {
 public:
  engine::Handle<engine::RectTransform> uiElement;
  engine::Handle<engine::RectTransform> parentRect;

  void Visit(engine::FieldVisitor& v) override {
    engine::Field(v, "uiElement", uiElement);
    engine::Field(v, "parentRect", parentRect);
  }
  void LateUpdate() override;
};

}  // namespace Quenvar::SDK

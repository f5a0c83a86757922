#pragma once
#include "engine/assets/FieldVisitor.h"
#include "engine/rx/Subject.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine::ui {

/// A value between `minValue` and `maxValue` shown by stretching `fillRect`
/// from the left (its anchorMax.x follows the normalised value).
class Slider : public Component {
 public:
  float minValue = 0;
  float maxValue = 1;
  Handle<GameObject> fillRect;

  void Visit(FieldVisitor& v) override {
    Field(v, "minValue", minValue);
    Field(v, "maxValue", maxValue);
    Field(v, "value", value_);
    Field(v, "fillRect", fillRect);
  }
  void Awake() override { Apply(); }

  float value() const { return value_; }
  /// Clamps to the range, updates the fill and notifies when it changed.
  void setValue(float v);
  float normalizedValue() const;
  rx::Observable<float> onValueChanged() const { return changed_.AsObservable(); }

 private:
  void Apply();
  float value_ = 0;
  rx::Subject<float> changed_;
};

}  // namespace engine::ui

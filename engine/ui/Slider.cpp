#include "engine/ui/Slider.h"

#include "engine/scene/GameObject.h"

namespace engine::ui {

float Slider::normalizedValue() const {
  return maxValue != minValue ? math::Clamp01((value_ - minValue) / (maxValue - minValue)) : 0.f;
}

void Slider::setValue(float v) {
  float clamped = math::Clamp(v, std::min(minValue, maxValue), std::max(minValue, maxValue));
  bool changed = clamped != value_;
  value_ = clamped;
  Apply();
  if (changed) changed_.OnNext(value_);
}

void Slider::Apply() {
  if (GameObject* fill = fillRect.get())
    if (auto* rt = dynamic_cast<RectTransform*>(&fill->transform())) {
      rt->anchorMin.x = 0;
      rt->anchorMax.x = normalizedValue();
    }
}

}  // namespace engine::ui

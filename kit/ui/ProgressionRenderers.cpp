#include "kit/ui/ProgressionRenderers.h"

#include "engine/Exceptions.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace Quenvar::SDK {

void FillImageProgressionRenderer::Visit(engine::FieldVisitor& v) {
  engine::Field(v, "image", image);
  engine::Field(v, "onFull", onFull);
  engine::Field(v, "reverse", reverse);
  engine::Field(v, "reverseOnFull", reverseOnFull);
  engine::Field(v, "animationConfig", animationConfig);
}

void FillImageProgressionRenderer::UpdateFull(Progression p) {
  if (engine::GameObject* full = onFull.get()) full->SetActive(p.Done() != reverseOnFull);
}

void FillImageProgressionRenderer::SetFill(float percent) {
  image->fillAmount = reverse ? 1.f - percent : percent;
}

void FillImageProgressionRenderer::UpdateImmediate(Progression p) {
  _lastTween.Stop();
  UpdateFull(p);
  SetFill(p.Percent());
}

void FillImageProgressionRenderer::Animate(Progression a, Progression b) {
  _lastTween.Stop();
  _lastTween = engine::TweenFloat(a.Percent(), b.Percent(), animationConfig.durationSec)
                   .SetDelay(animationConfig.delaySec)
                   .SetOwner(*this)
                   .OnUpdate([this](float value) { SetFill(value); })
                   .OnComplete([this, b] { UpdateImmediate(b); });
}

void FillImageProgressionRenderer::SetProgression(Progression p) {
  Progression old = _last;
  _last = p;
  UpdateFull(old);
  if (animationConfig.animation == ProgressionAnimation::OnlyBigger && old.Percent() < p.Percent())
    Animate(old, p);
  else
    UpdateImmediate(p);
}

void FillImageProgressionRenderer::SetProgression(Progression start, Progression end) {
  UpdateFull(start);
  Animate(start, end);
}

void SliderProgressionRenderer::Visit(engine::FieldVisitor& v) {
  engine::Field(v, "slider", slider);
  engine::Field(v, "animationConfig", animationConfig);
}

void SliderProgressionRenderer::UpdateImmediate(Progression p) {
  _lastTween.Stop();
  slider->setValue(static_cast<float>(p.Current));
}

void SliderProgressionRenderer::Animate(Progression a, Progression b) {
  _lastTween.Stop();
  _lastTween = engine::TweenFloat(static_cast<float>(a.Current), static_cast<float>(b.Current),
                                  animationConfig.durationSec)
                   .SetDelay(animationConfig.delaySec)
                   .SetOwner(*this)
                   .OnUpdate([this](float value) { slider->setValue(value); })
                   .OnComplete([this, b] { UpdateImmediate(b); });
}

void SliderProgressionRenderer::SetProgression(Progression p) {
  Progression old = _last;
  _last = p;
  slider->setValue(static_cast<float>(old.Current));
  if (old.Current < p.Current && animationConfig.animation == ProgressionAnimation::OnlyBigger)
    Animate(old, p);
  else
    UpdateImmediate(p);
}

void SliderProgressionRenderer::SetProgression(Progression start, Progression end) {
  slider->setValue(static_cast<float>(start.Current));
  Animate(start, end);
}

void SpriteRadialRenderer::Visit(engine::FieldVisitor& v) {
  engine::Field(v, "propertyName", propertyName);
  engine::Field(v, "propertyColorName", propertyColorName);
  engine::Field(v, "zeroPercentVal", zeroPercentVal);
  engine::Field(v, "centPercentVal", centPercentVal);
}

void SpriteRadialRenderer::Construct() {
  _renderer = GetComponent<engine::SpriteRenderer>();
  // Its own copy, so that objects sharing a material show their own arcs.
  if (_renderer) _material = &_renderer->material();
  propertyArcId = propertyName;
  propertyColorId = propertyColorName;
}

engine::Material& SpriteRadialRenderer::Material() {
  if (!_material)
    throw engine::NullReferenceException(gameObject().name() + ": the radial display has no sprite renderer");
  return *_material;
}

void SpriteRadialRenderer::SetProgression(Progression p) {
  float zero = static_cast<float>(zeroPercentVal);
  float range = static_cast<float>(centPercentVal) - zero;
  Material().SetFloat(propertyArcId, engine::math::Clamp01(p.Percent()) * range + zero);
}

void SpriteRadialRenderer::SetProgression(Progression, Progression end) { SetProgression(end); }

void SpriteRadialRenderer::SetColor(engine::Color color) { Material().SetColor(propertyColorId, color); }

void TextProgressionRenderer::Visit(engine::FieldVisitor& v) {
  engine::Field(v, "showOnDone", showOnDone);
  engine::Field(v, "reverse", reverse);
}

void TextProgressionRenderer::Construct() { _text = GetComponent<engine::ui::Text>(); }

void TextProgressionRenderer::Awake() {
  if (!_text) _text = GetComponent<engine::ui::Text>();
}

void TextProgressionRenderer::SetProgression(Progression p) {
  if (!_text) throw engine::NullReferenceException(gameObject().name() + ": the progress text has no text");
  if (!showOnDone) gameObject().SetActive(p.Current < p.Total);
  // In 64 bits: what is left of the total cannot overflow.
  std::int64_t shown = reverse ? std::int64_t{p.Total} - p.Current : p.Current;
  _text->text = std::to_string(shown) + "/" + std::to_string(p.Total);
}

}  // namespace Quenvar::SDK

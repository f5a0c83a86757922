#include "kit/ui/UIPanelChildren.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace Quenvar::SDK {

namespace {
engine::EaseFunction Ease(UITweenScaleFunction f) { return UITweenScaleFunctionConversion::Apply(f); }
}  // namespace

void UIPanelChildAlpha::Visit(engine::FieldVisitor& v) {
  engine::Field(v, "VisibleColor", VisibleColor);
  engine::Field(v, "HideColor", HideColor);
  engine::Field(v, "duration", duration, 0.f, 60.f);
  engine::Field(v, "scaleFunction", scaleFunction);
}

void UIPanelChildAlpha::Construct() { _canvasGroup = &GetRequiredComponent<engine::ui::CanvasGroup>(); }

float UIPanelChildAlpha::SetIsVisible(bool isVisible) {
  _tween.Complete();
  gameObject().SetActive(true);
  float from = isVisible ? HideColor : VisibleColor;
  float to = isVisible ? VisibleColor : HideColor;
  _canvasGroup->alpha = from;
  auto* group = _canvasGroup;
  _tween = engine::TweenFloat(from, to, duration).SetEase(Ease(scaleFunction)).SetOwner(*this).OnUpdate([group](float a) {
    group->alpha = a;
  });
  return duration;
}

void UIPanelChildColor::Visit(engine::FieldVisitor& v) {
  engine::Field(v, "VisibleColor", VisibleColor);
  engine::Field(v, "HideColor", HideColor);
  engine::Field(v, "duration", duration, 0.f, 60.f);
  engine::Field(v, "scaleFunction", scaleFunction);
}

void UIPanelChildColor::Construct() { _image = &GetRequiredComponent<engine::ui::Image>(); }

float UIPanelChildColor::SetIsVisible(bool isVisible) {
  _tween.Complete();
  gameObject().SetActive(true);
  engine::Color from = isVisible ? HideColor : VisibleColor;
  engine::Color to = isVisible ? VisibleColor : HideColor;
  _image->color = from;
  auto* image = _image;
  _tween = engine::TweenColor(from, to, duration).SetEase(Ease(scaleFunction)).SetOwner(*this).OnUpdate(
      [image](engine::Color c) { image->color = c; });
  return duration;
}

void UIPanelChildScaleShow::Visit(engine::FieldVisitor& v) {
  engine::Field(v, "duration", duration, 0.f, 60.f);
  engine::Field(v, "scaleFunction", scaleFunction);
}

void UIPanelChildScaleShow::Construct() {
  _tr = &transform();
  _isVisible = true;
  _trVisible = _tr->localScale();
  _trHidden = {0, 0, 0};
}

float UIPanelChildScaleShow::SetIsVisible(bool isVisible) {
  if (isVisible == _isVisible) return 0;
  _isVisible = isVisible;
  _tween.Stop();
  engine::Vector3 from = isVisible ? _trHidden : _trVisible;
  engine::Vector3 to = isVisible ? _trVisible : _trHidden;
  _tr->setLocalScale(from);
  auto* tr = _tr;
  _tween = engine::TweenVector(from, to, duration).SetEase(Ease(scaleFunction)).SetOwner(*this).OnUpdate(
      [tr](engine::Vector3 s) { tr->setLocalScale(s); });
  return duration;
}

void UIPanelChildSlide::Visit(engine::FieldVisitor& v) {
  engine::Field(v, "direction", direction);
  engine::Field(v, "reverse", reverse);
  engine::Field(v, "duration", duration, 0.f, 60.f);
  engine::Field(v, "scaleFunction", scaleFunction);
  engine::Field(v, "distanceScale", distanceScale);
}

void UIPanelChildSlide::Construct() {
  _tr = &transform();
  _startPosition = _tr->position();
}

engine::Vector3 UIPanelChildSlide::HidePoint() const {
  engine::Vector2 d = reverse ? -direction : direction;
  engine::Vector2 off = d * DISTANCE * distanceScale;
  return {_startPosition.x + off.x, _startPosition.y + off.y, _startPosition.z};
}

float UIPanelChildSlide::SetIsVisible(bool isVisible) {
  _tween.Complete();  // an interrupted slide finishes, its end action included
  gameObject().SetActive(true);
  engine::Vector3 from = isVisible ? HidePoint() : _startPosition;
  engine::Vector3 to = isVisible ? _startPosition : HidePoint();
  _tr->setPosition(from);
  auto* tr = _tr;
  engine::Handle<engine::GameObject> self(gameObject());
  _tween = engine::TweenVector(from, to, duration)
               .SetEase(Ease(scaleFunction))
               .SetOwner(*this)
               .OnUpdate([tr](engine::Vector3 p) { tr->setPosition(p); })
               .OnComplete([self, isVisible] {
                 if (auto* go = self.get()) go->SetActive(isVisible);
               });
  return duration;
}

}  // namespace Quenvar::SDK

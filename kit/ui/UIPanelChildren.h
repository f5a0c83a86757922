#pragma once
#include "engine/assets/FieldVisitor.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "kit/ui/IUIPanelChild.h"
#include "kit/ui/UITweenScaleFunction.h"

namespace engine::ui {
class CanvasGroup;
class Image;
}  // namespace engine::ui

namespace Quenvar::SDK {

/// Fades the canvas group on its object in and out.
class UIPanelChildAlpha : public engine::Component, public IUIPanelChild {
 public:
  using RequiredComponents = engine::Requires<engine::ui::CanvasGroup>;
  float VisibleColor = 1;
  float HideColor = 0;
  float duration = 0.33f;
  UITweenScaleFunction scaleFunction = UITweenScaleFunction::Linear;

  void Visit(engine::FieldVisitor& v) override;
  void Construct();
  float SetIsVisible(bool isVisible) override;

 private:
  engine::ui::CanvasGroup* _canvasGroup = nullptr;
  engine::Tween<float> _tween;
};

/// Tints the image on its object between two colours.
class UIPanelChildColor : public engine::Component, public IUIPanelChild {
 public:
  using RequiredComponents = engine::Requires<engine::ui::Image>;
  engine::Color VisibleColor = engine::Color::White();
  engine::Color HideColor = engine::Color::Clear();
  float duration = 0.33f;
  UITweenScaleFunction scaleFunction = UITweenScaleFunction::Linear;

  void Visit(engine::FieldVisitor& v) override;
  void Construct();
  float SetIsVisible(bool isVisible) override;

 private:
  engine::ui::Image* _image = nullptr;
  engine::Tween<engine::Color> _tween;
};

/// Scales its object up from nothing and back.
class UIPanelChildScaleShow : public engine::Component, public IUIPanelChild {
 public:
  float duration = 0.33f;
  UITweenScaleFunction scaleFunction = UITweenScaleFunction::CubicEaseOut;

  void Visit(engine::FieldVisitor& v) override;
  void Construct();
  float SetIsVisible(bool isVisible) override;

 private:
  engine::Transform* _tr = nullptr;
  engine::Vector3 _trVisible{1, 1, 1};
  engine::Vector3 _trHidden{0, 0, 0};
  engine::Tween<engine::Vector3> _tween;
  bool _isVisible = true;
};

/// Slides its object in from, and out to, a point off its place.
class UIPanelChildSlide : public engine::Component, public IUIPanelChild {
 public:
  static constexpr float DISTANCE = 1300;
  engine::Vector2 direction{0, 1};
  bool reverse = true;
  float duration = 0.33f;
  UITweenScaleFunction scaleFunction = UITweenScaleFunction::Linear;
  float distanceScale = 0.5f;

  void Visit(engine::FieldVisitor& v) override;
  void Construct();
  float SetIsVisible(bool isVisible) override;
  /// Where the hidden object sits.
  engine::Vector3 HidePoint() const;

 private:
  engine::Transform* _tr = nullptr;
  engine::Vector3 _startPosition{0, 0, 0};
  engine::Tween<engine::Vector3> _tween;
};

}  // namespace Quenvar::SDK

#pragma once
#include <string>

#include "engine/assets/FieldVisitor.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Tween.h"
#include "kit/ui/Progression.h"

namespace engine {
class Material;
class SpriteRenderer;
namespace ui {
class Image;
class Slider;
class Text;
}  // namespace ui
}  // namespace engine

namespace Quenvar::SDK {

/// Shows a progression as the fill amount of an image, optionally growing
/// by a tween, and shows `onFull` while the value is done.
class FillImageProgressionRenderer : public engine::Component, public IProgressionRenderer {
 public:
  engine::Handle<engine::ui::Image> image;
  /// Shown when full (with `reverseOnFull`: shown while not full); optional.
  engine::Handle<engine::GameObject> onFull;
  /// The fill shows the missing part.
  bool reverse = false;
  bool reverseOnFull = false;
  ProgressionAnimationConfig animationConfig;

  void Visit(engine::FieldVisitor& v) override;

  /// With `OnlyBigger`, a growth over the last value animates from it;
  /// anything else shows at once. `onFull` keeps the previous value's state
  /// until a growth has finished animating.
  void SetProgression(Progression p) override;
  /// Animates from `start` to `end` whatever the settings; the last value
  /// the one-argument form remembers is not changed.
  void SetProgression(Progression start, Progression end) override;

 private:
  void UpdateFull(Progression p);
  void UpdateImmediate(Progression p);
  void Animate(Progression a, Progression b);
  void SetFill(float percent);

  Progression _last{1, 0};
  engine::Tween<float> _lastTween;
};

/// Shows a progression's `Current` on a slider (its range is the slider's
/// own), optionally growing by a tween.
class SliderProgressionRenderer : public engine::Component, public IProgressionRenderer {
 public:
  engine::Handle<engine::ui::Slider> slider;
  ProgressionAnimationConfig animationConfig;

  void Visit(engine::FieldVisitor& v) override;

  /// With `OnlyBigger`, a larger `Current` than the last value's animates
  /// from it; anything else shows at once.
  void SetProgression(Progression p) override;
  /// Animates from `start` to `end`; the remembered last value is not changed.
  void SetProgression(Progression start, Progression end) override;

 private:
  void UpdateImmediate(Progression p);
  void Animate(Progression a, Progression b);

  Progression _last{1, 0};
  engine::Tween<float> _lastTween;
};

/// Shows a progression as an arc: a float property of its sprite's own
/// material copy, from `zeroPercentVal` (empty) to `centPercentVal` (full).
class SpriteRadialRenderer : public engine::Component, public IProgressionRenderer {
 public:
  std::string propertyName = "_Arc2";
  std::string propertyColorName = "_Color";
  std::int32_t zeroPercentVal = 0;
  std::int32_t centPercentVal = 360;

  void Visit(engine::FieldVisitor& v) override;
  /// Takes the sprite renderer on its object and gives it its own material copy.
  void Construct();

  /// Throws NullReferenceException when the object has no sprite renderer.
  void SetProgression(Progression p) override;
  /// Shows `end`; no animation.
  void SetProgression(Progression start, Progression end) override;
  void SetColor(engine::Color color);

 private:
  engine::Material& Material();

  engine::SpriteRenderer* _renderer = nullptr;
  engine::Material* _material = nullptr;
  std::string propertyArcId;
  std::string propertyColorId;
};

/// Shows a progression as "{current}/{total}" (with `reverse`, what is left
/// of the total) on the text of its object; unless `showOnDone`, the object
/// is active only while the value is not done.
class TextProgressionRenderer : public engine::Component, public IProgressionRenderer {
 public:
  bool showOnDone = false;
  bool reverse = false;

  void Visit(engine::FieldVisitor& v) override;
  void Construct();
  void Awake() override;

  /// Throws NullReferenceException when the object has no text.
  void SetProgression(Progression p) override;
  void SetProgression(Progression, Progression end) override { SetProgression(end); }

 private:
  engine::ui::Text* _text = nullptr;
};

}  // namespace Quenvar::SDK

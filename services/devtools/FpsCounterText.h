#pragma once
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine::ui {
class Text;
}

namespace Quenvar::SDK {

/// Shows the frame rate on the text of its own object, sampled from one
/// frame every 0.6 s of engine time: while the engine's time scale is
/// within 0.1 of 1 it waits 0.1 s, shows 1 / that frame's delta as a whole
/// number and waits 0.5 s; otherwise it shows "..." and waits 0.5 s. The
/// waits count scaled engine seconds and stand still while the object is
/// inactive.
class FpsCounterText : public engine::Component {
 public:
  void Start() override;
  void Update() override;

  /// The last measured rate, unrounded.
  float count() const { return _count; }

  /// `count` rounded to the nearest whole number, halves to the even one
  /// ("60" for 60.5, "62" for 61.5), with no separators.
  static std::string RoundedText(float count);

 private:
  enum class Step { Check, Measure };
  void Check();
  void Wait(double seconds, Step then);
  void Show(const std::string& text);

  engine::Handle<engine::ui::Text> _text;
  float _count = 0;
  Step _next = Step::Check;
  double _resumeAt = 0;
};

}  // namespace Quenvar::SDK

#include "services/devtools/FpsCounterText.h"

#include <cmath>
#include <cstdio>

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"

namespace Quenvar::SDK {

std::string FpsCounterText::RoundedText(float count) {
  // rint rounds halves to even in the default rounding mode.
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.0f", std::rint(static_cast<double>(count)));
  return buf;
}

void FpsCounterText::Start() {
  _text.Reset(GetComponent<engine::ui::Text>());
  Check();
}

void FpsCounterText::Update() {
  if (engine::Time::time() < _resumeAt) return;
  if (_next == Step::Measure) {
    _count = 1.f / engine::Time::deltaTime();
    Show(RoundedText(_count));
    Wait(0.5, Step::Check);
    return;
  }
  Check();
}

void FpsCounterText::Check() {
  if (std::fabs(engine::Time::timeScale() - 1.f) < 0.1f) {
    Wait(0.1, Step::Measure);
  } else {
    Show("...");
    Wait(0.5, Step::Check);
  }
}

void FpsCounterText::Wait(double seconds, Step then) {
  _resumeAt = engine::Time::time() + seconds;
  _next = then;
}

void FpsCounterText::Show(const std::string& text) {
  if (auto* t = _text.get()) t->text = text;
}

}  // namespace Quenvar::SDK

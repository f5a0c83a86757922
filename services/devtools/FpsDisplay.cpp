#include "services/devtools/FpsDisplay.h"

#include <cstdio>

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"

void FpsDisplay::Start() {
  label.Reset(GetComponent<engine::ui::Text>());
  timeleft = updateInterval;
}

void FpsDisplay::Update() {
  engine::ui::Text* text = label.get();
  if (!text) return;
  float delta = engine::Time::deltaTime();
  timeleft -= delta;
  // A paused frame (time scale 0) has no rate; counting it would show NaN.
  if (delta > 0) {
    accum += engine::Time::timeScale() / delta;
    frames += 1;
  }
  if (timeleft <= 0) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "FrameRate = %.2f", frames > 0 ? accum / frames : 0.f);
    text->text = buf;
    timeleft = updateInterval;
    accum = 0;
    frames = 0;
  }
}

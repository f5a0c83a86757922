#pragma once
#include "engine/assets/FieldVisitor.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine::ui {
class Text;
}

/// Shows "FrameRate = " and the mean frame rate of each `updateInterval`
/// (engine seconds at the engine's time scale) on the text of its own
/// object, with two decimals. Each frame's rate is measured unscaled (time
/// scale over the scaled delta). Does nothing without a text component.
class FpsDisplay : public engine::Component {
 public:
  /// Seconds between two updates of the text.
  float updateInterval = 0.5f;

  void Visit(engine::FieldVisitor& v) override { engine::Field(v, "updateInterval", updateInterval); }
  void Start() override;
  void Update() override;

 private:
  float accum = 0;
  float frames = 0;
  float timeleft = 0;
  engine::Handle<engine::ui::Text> label;
};

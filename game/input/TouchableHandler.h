#pragma once
#include "engine/assets/EventList.h"
#include "engine/assets/FieldVisitor.h"
#include "engine/scene/Component.h"
#include "game/input/ITouchable.h"

namespace Quenvar::Game {

/// Forwards each tap to the listeners wired in the editor.
class TouchableHandler : public engine::Component, public ::Quenvar::ITouchable {
 public:
  /// Run in order at each tap.
  engine::EventList onTouch;

  void Visit(engine::FieldVisitor& v) override { engine::Field(v, "onTouch", onTouch); }
  void Touch() override { engine::Invoke(onTouch); }
};

}  // namespace Quenvar::Game

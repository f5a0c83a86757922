#pragma once
#include "engine/assets/FieldVisitor.h"

namespace Quenvar::Game {

/// The one signal that advances the tutorial; only `isNext` true is acted
/// on. The channel starts at {false}.
struct TutorialNext {
  bool isNext = false;

  void Visit(engine::FieldVisitor& v) { engine::Field(v, "isNext", isNext); }
};

}  // namespace Quenvar::Game

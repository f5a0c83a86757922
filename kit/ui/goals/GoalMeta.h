#pragma once
#include "engine/assets/AssetRef.h"
#include "engine/assets/FieldVisitor.h"
#include "engine/render/Sprite.h"
#include "kit/ui/goals/GoalId.h"

namespace Quenvar::Game {

/// Editor data of one kind of goal: its icon.
struct GoalMeta {
  GoalId id = GoalId::None;
  engine::AssetRef<engine::Sprite> sprite;

  void Visit(engine::FieldVisitor& v) {
    engine::Field(v, "id", id);
    engine::Field(v, "sprite", sprite);
  }
};

}  // namespace Quenvar::Game

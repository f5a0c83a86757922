#pragma once
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/AssetRef.h"
#include "engine/assets/FieldVisitor.h"
#include "engine/render/Sprite.h"

namespace engine::ui {

/// The sprites a text can show inline with `<sprite index=N>`.
class SpriteAtlas : public Asset {
 public:
  std::vector<AssetRef<Sprite>> sprites;
  void Visit(FieldVisitor& v) override { Field(v, "sprites", sprites); }
};

}  // namespace engine::ui

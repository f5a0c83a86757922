#pragma once
#include "engine/assets/Asset.h"
#include "engine/assets/AssetRef.h"
#include "engine/assets/FieldVisitor.h"
#include "engine/assets/Template.h"

namespace Quenvar::Game {

/// Editor data of a frame builder: the side piece and the two corner pieces.
class FrameBuilderProfile : public engine::Asset {
 public:
  void Visit(engine::FieldVisitor& v) override {
    engine::Field(v, "side", side);
    engine::Field(v, "cornerLeft", cornerLeft);
    engine::Field(v, "cornerRight", cornerRight);
  }

  const engine::AssetRef<engine::Template>& Side() const { return side; }
  const engine::AssetRef<engine::Template>& CornerLeft() const { return cornerLeft; }
  const engine::AssetRef<engine::Template>& CornerRight() const { return cornerRight; }

  engine::AssetRef<engine::Template> side;
  engine::AssetRef<engine::Template> cornerLeft;
  engine::AssetRef<engine::Template> cornerRight;
};

}  // namespace Quenvar::Game

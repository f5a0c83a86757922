#pragma once
#include "engine/assets/AssetRef.h"
#include "engine/assets/FieldVisitor.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace Quenvar::SDK {

/// Marks the sprites to pack into one atlas, by a sprite of their folder.
/// Data for packing tools only: nothing happens while the game runs.
class UISpriteAtlasPacker : public engine::Component {
 public:
  engine::AssetRef<engine::Sprite> m_refFolder;

  void Visit(engine::FieldVisitor& v) override { engine::Field(v, "m_refFolder", m_refFolder); }
};

}  // namespace Quenvar::SDK

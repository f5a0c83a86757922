#pragma once
#include "engine/assets/AssetRef.h"
#include "engine/assets/FieldVisitor.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"
#include "kit/audio/IPlayerSetting.h"

namespace Quenvar::Game {

/// Shows `on` or `off` on the image of its own object as its choice changes.
class PlayerSettingSpriteRenderer : public engine::Component {
 public:
  using RequiredComponents = engine::Requires<engine::ui::Image>;
  engine::AssetRef<engine::Sprite> on;
  engine::AssetRef<engine::Sprite> off;

  void Visit(engine::FieldVisitor& v) override {
    engine::Field(v, "on", on);
    engine::Field(v, "off", off);
  }
  /// Follows the choice until destroyed; throws engine::SystemException
  /// "not find" without a name container and
  /// engine::InvalidOperationException without an image on the object.
  void Construct(IPlayerSetting& playerSetting);

 private:
  engine::Handle<engine::ui::Image> _image;
};

}  // namespace Quenvar::Game

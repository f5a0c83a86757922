#pragma once
#include "engine/assets/FieldVisitor.h"
#include "engine/scene/Component.h"
#include "kit/audio/PlayerSettingName.h"

namespace Quenvar::Game {

/// Names the choice that the setting controls on a row are bound to.
class PlayerSettingNameContainer : public engine::Component {
 public:
  ::Quenvar::IDS::PlayerSettingName playerSettingName = ::Quenvar::IDS::PlayerSettingName::None;

  void Visit(engine::FieldVisitor& v) override { engine::Field(v, "playerSettingName", playerSettingName); }

  /// The name of the first container on the component's object, else on its
  /// ancestors, else in its descendants (inactive objects included); throws
  /// engine::SystemException "not find" when there is none.
  static ::Quenvar::IDS::PlayerSettingName SearchName(const engine::Component& component);
};

}  // namespace Quenvar::Game

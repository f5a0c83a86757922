#pragma once
#include "engine/assets/FieldVisitor.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "kit/audio/IPlayerSetting.h"

namespace Quenvar::Game {

/// Shows `goOn` while its choice is on and `goOff` while it is off; an
/// unset object is skipped.
class PlayerSettingGoSwitch : public engine::Component {
 public:
  engine::Handle<engine::GameObject> goOn;
  engine::Handle<engine::GameObject> goOff;

  void Visit(engine::FieldVisitor& v) override {
    engine::Field(v, "goOn", goOn);
    engine::Field(v, "goOff", goOff);
  }
  /// Follows the choice until destroyed; throws engine::SystemException
  /// "not find" without a name container.
  void Construct(IPlayerSetting& playerSetting);
};

}  // namespace Quenvar::Game

#pragma once
#include "engine/scene/Component.h"
#include "kit/audio/IPlayerSetting.h"

namespace Quenvar::Game {

/// Keeps its own object active exactly while its choice is on; a hidden
/// object stays subscribed and comes back when the choice turns on.
class PlayerSettingsGoActive : public engine::Component {
 public:
  /// Follows the choice until destroyed; throws engine::SystemException
  /// "not find" without a name container.
  void Construct(IPlayerSetting& playerSetting);
};

}  // namespace Quenvar::Game

#pragma once
#include "kit/audio/IPlayerSetting.h"
#include "kit/ui/UIButton.h"

namespace Quenvar::Game {

/// A button that flips the choice named by the nearest
/// `PlayerSettingNameContainer`.
class PlayerSettingDispatcher : public ::Quenvar::SDK::UIButton {
 public:
  /// Throws engine::SystemException "not find" without a name container.
  void Construct(IPlayerSetting& playerSetting);

 protected:
  void OnClick() override;

 private:
  ::Quenvar::IDS::PlayerSettingName _name = ::Quenvar::IDS::PlayerSettingName::None;
  IPlayerSetting* _playerSetting = nullptr;
};

}  // namespace Quenvar::Game

#pragma once
#include "core/common/Level.h"
#include "core/signal/ISignal.h"
#include "engine/scene/Component.h"
#include "game/bootstrap/Settings.h"
#include "game/flow/GameStatus.h"
#include "game/progression/IdleMath.h"
#include "game/progression/InsectKillRewardState.h"
#include "game/progression/LevelProgressionMessage.h"
#include "kit/input/IScreenSpaceConversion.h"
#include "kit/ui/UIItemExplosionCommand.h"

namespace Quenvar {

/// Rewards every counted kill: one more rewarded kill in the state and a
/// three-coin burst from the kill's screen point. At each `Running` it
/// clears the count and fixes the coins per kill from the level number on
/// the `reward` curve of the settings (level 1 pays `initial`).
class InsectKillRewardController : public engine::Component {
 public:
  void Construct(::Quenvar::SDK::ISignal& signal,
                 ::Quenvar::SDK::IScreenSpaceConversion& screenSpaceConversion,
                 ::Quenvar::Game::Settings& settings,
                 ::Quenvar::Game::InsectKillRewardState& insectKillRewardState);
  void RxStart(::Quenvar::Game::GameStatus status);
  /// For messages with a kill (`Total` and `Current` above 0) only.
  void RxReward(const ::Quenvar::Game::LevelProgressionMessage& message);

 private:
  ::Quenvar::Game::InsectKillRewardState* _insectKillRewardState = nullptr;
  ::Quenvar::Game::IdleMathExpo _reward;
  ::Quenvar::SDK::IScreenSpaceConversion* _screenSpaceConversion = nullptr;
  ::Quenvar::SDK::ISignalDispatcher<::Quenvar::IDS::UIItemExplosionCommand>* _uiExplosion = nullptr;
  ::Quenvar::SDK::ISignalDispatcher<::Quenvar::SDK::Level>* _levelDispatcher = nullptr;
};

}  // namespace Quenvar

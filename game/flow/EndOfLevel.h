#pragma once
#include <cstdint>

#include "core/economy/IWallet.h"
#include "core/signal/ISignal.h"
#include "engine/scene/Component.h"
#include "game/flow/GameStatus.h"
#include "kit/ui/AbstractUIBetterButtonDispatcher.h"

namespace Quenvar::Game {

class IdleLevelGroup;
class InsectKillRewardState;

enum class FlowMessage : std::int32_t { None = 0, RestFetchReward = 1, NextLevel = 2 };

/// Declares the win when the level's kills reach its total while it runs.
class WinControllerDispatcher : public engine::Component {
 public:
  void Construct(::Quenvar::SDK::ISignal& signal);

 private:
  ::Quenvar::SDK::ISignalDispatcher<GameStatus>* _gameStatusDispatcher = nullptr;
};

/// After a level: collects its coins or not, then shows Main and loads the
/// next (after a win) or the same (after a fail) world. Every message acts:
/// two collects pay twice and load twice. The Win and Fail panels' buttons
/// take one click per showing (`UIBetterButtonOncePerShow`), so a player's
/// repeated clicks pay once.
class FlowController : public engine::Component {
 public:
  static constexpr double kCollectDelay = 1.5;
  void Construct(::Quenvar::SDK::ISignal& signal, ::Quenvar::SDK::IWallet& wallet, InsectKillRewardState& rewards);
  /// Throws InvalidOperationException "unmanaged flow message" for a value
  /// outside the enumeration; `None` is ignored.
  void RxSync(FlowMessage message);

 private:
  ::Quenvar::SDK::ISignal* _signal = nullptr;
  ::Quenvar::SDK::IWallet* _wallet = nullptr;
  InsectKillRewardState* _insectKillRewardState = nullptr;
};

/// On every win: coins to 0, and the Hammer and Force upgrades back to 0.
class ResetGameStateController : public engine::Component {
 public:
  void Construct(::Quenvar::SDK::ISignal& signal, IdleLevelGroup& levels, ::Quenvar::SDK::IWallet& wallet);
  void RxSync(GameStatus status);

 private:
  IdleLevelGroup* _levelGroup = nullptr;
  ::Quenvar::SDK::IWallet* _wallet = nullptr;
};

class FlowMessageButtonDispatcher : public ::Quenvar::SDK::AbstractUIBetterButtonDispatcher<FlowMessage> {};

}  // namespace Quenvar::Game

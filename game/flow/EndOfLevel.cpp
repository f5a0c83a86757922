#include "game/flow/EndOfLevel.h"

#include "core/common/LevelSignal.h"
#include "engine/Exceptions.h"
#include "engine/rx/Observables.h"
#include "engine/scene/AddTo.h"
#include "game/progression/IdleLevel.h"
#include "game/progression/InsectKillRewardState.h"
#include "game/progression/LevelProgressionMessage.h"
#include "kit/ui/UIItemExplosionCommand.h"
#include "kit/ui/UIPanelName.h"

namespace Quenvar::Game {

using ::Quenvar::SDK::WalletCurrency;

void WinControllerDispatcher::Construct(::Quenvar::SDK::ISignal& signal) {
  _gameStatusDispatcher = &signal.GetDispatcher<GameStatus>();
  engine::AddTo(signal.GetObservable<LevelProgressionMessage>().Subscribe([this](const LevelProgressionMessage& m) {
    if (_gameStatusDispatcher->Value() != GameStatus::Running) return;
    if (m.Progression.Total <= 0 || !m.Progression.Done()) return;
    _gameStatusDispatcher->Value(GameStatus::Win);
  }),
                *this);
}

void FlowController::Construct(::Quenvar::SDK::ISignal& signal, ::Quenvar::SDK::IWallet& wallet,
                               InsectKillRewardState& rewards) {
  _signal = &signal;
  _wallet = &wallet;
  _insectKillRewardState = &rewards;
  engine::AddTo(signal.GetObservable<FlowMessage>().Subscribe([this](FlowMessage m) { RxSync(m); }), *this);
}

void FlowController::RxSync(FlowMessage message) {
  if (message == FlowMessage::None) return;
  if (message != FlowMessage::RestFetchReward && message != FlowMessage::NextLevel)
    throw engine::InvalidOperationException("unmanaged flow message");
  double delay = 0;
  if (message == FlowMessage::RestFetchReward) {
    _signal->GetDispatcher<::Quenvar::IDS::UIItemExplosionCommand>().Value(
        ::Quenvar::IDS::UIItemExplosionCommand::Simple(::Quenvar::IDS::UIItemExplosionType::CoinsEnd));
    // The payout saturates at the 32-bit range, and so does the wallet.
    _wallet->Add(WalletCurrency::Coin, _insectKillRewardState->CoinsRewardAmount());
    delay = kCollectDelay;
  }
  // The timer runs on the engine clock (game time is stopped after a level);
  // it keeps only the bus, which outlives the scene's objects.
  ::Quenvar::SDK::ISignal* signal = _signal;
  engine::rx::Observables::Timer(delay).Subscribe([signal](engine::rx::Unit) {
    signal->GetDispatcher<::Quenvar::IDS::UIPanelName>().Value(::Quenvar::IDS::UIPanelName::Main);
    signal->GetDispatcher<::Quenvar::SDK::LevelSignal>().Value(::Quenvar::SDK::LevelSignal::SyncState);
  });
}

void ResetGameStateController::Construct(::Quenvar::SDK::ISignal& signal, IdleLevelGroup& levels,
                                         ::Quenvar::SDK::IWallet& wallet) {
  _levelGroup = &levels;
  _wallet = &wallet;
  engine::AddTo(signal.GetObservable<GameStatus>()
                    .Where([](GameStatus s) { return s == GameStatus::Win; })
                    .Subscribe([this](GameStatus s) { RxSync(s); }),
                *this);
}

void ResetGameStateController::RxSync(GameStatus) {
  _wallet->Set(WalletCurrency::Coin, 0);
  if (auto* hammer = _levelGroup->Get(IdleLevelId::Hammer)) hammer->Reset();
  if (auto* force = _levelGroup->Get(IdleLevelId::Force)) force->Reset();
}

}  // namespace Quenvar::Game

#include "game/walls/UIOutOfMovesMessageDismiss.h"

#include "engine/scene/AddTo.h"
#include "engine/scene/GameObject.h"
#include "game/flow/GameStatus.h"

namespace Quenvar::Game {

using ::Quenvar::SDK::WalletCurrency;

void UIOutOfMovesMessageDismiss::Construct(::Quenvar::SDK::ISignal& signal, ::Quenvar::SDK::IWallet& wallet) {
  engine::AddTo(wallet.Observable()
                    .Where([](::Quenvar::SDK::IWallet* w) { return w->Fortune(WalletCurrency::Ham) > 0; })
                    .Subscribe([this](::Quenvar::SDK::IWallet*) { Hide(); }),
                *this);
  // A level may start with no material: the message then comes back once
  // the message's own watch starts, a few frames in.
  engine::AddTo(signal.GetObservable<GameStatus>()
                    .Where([](GameStatus s) { return s == GameStatus::Running; })
                    .Subscribe([this](GameStatus) { Hide(); }),
                *this);
}

void UIOutOfMovesMessageDismiss::Hide() {
  if (auto* t = target.get()) t->SetActive(false);
}

}  // namespace Quenvar::Game

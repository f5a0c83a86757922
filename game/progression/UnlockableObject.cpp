#include "game/progression/UnlockableObject.h"

#include "engine/Exceptions.h"
#include "engine/scene/AddTo.h"
#include "engine/scene/GameObject.h"
#include "game/progression/LevelProgressionMessage.h"

namespace Quenvar::Game {

using ::Quenvar::SDK::WalletCurrency;

void UnlockableObject::Construct(::Quenvar::SDK::ISignal& signal, ::Quenvar::SDK::IWallet& wallet) {
  _wallet = &wallet;
  spriteInfo->gameObject().SetActive(false);
  content->SetActive(false);
  spriteInfo->SetPrice(price);
  _dispoKillCheck.Dispose();
  _watchEnded = false;
  _dispoKillCheck =
      engine::AddTo(signal.GetObservable<LevelProgressionMessage>()
                        .Where([](const LevelProgressionMessage& m) { return m.Progression.Total > 0; })
                        .Select([](const LevelProgressionMessage& m) { return m.Progression.Current; })
                        .Subscribe([this](std::int32_t count) { RxKillUpdate(count); }),
                    *this);
  // The replayed value may have met the threshold before the handle existed.
  if (_watchEnded) _dispoKillCheck.Dispose();
}

void UnlockableObject::RxKillUpdate(std::int32_t killCount) {
  if (killCount < visibleAfterAntKillCount) return;
  spriteInfo->gameObject().SetActive(true);
  _watchEnded = true;
  _dispoKillCheck.Dispose();
}

void UnlockableObject::TryToBuy() {
  if (!_wallet) throw engine::NullReferenceException("UnlockableObject bought before its injection");
  if (_wallet->Fortune(WalletCurrency::Ham) < price) return;
  _wallet->Spend(WalletCurrency::Ham, price);
  spriteInfo->gameObject().SetActive(false);
  content->SetActive(true);
}

void UnlockableObject::Prepare() { content->SetActive(false); }

void UnlockableObject::Open() { content->SetActive(true); }

}  // namespace Quenvar::Game

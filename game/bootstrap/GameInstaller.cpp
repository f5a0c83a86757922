#include "game/bootstrap/GameInstaller.h"

#include "BuildSettings.h"
#include "core/economy/Wallet.h"
#include "core/signal/Signal.h"
#include "core/storage/Dao.h"
#include "core/storage/DocumentDB.h"
#include "core/storage/MemoryDocumentDB.h"
#include "core/storage/SqlManager.h"
#include "engine/log/Log.h"
#include "engine/loop/Runtime.h"

namespace Quenvar::Game {

namespace Storage = Quenvar::SDK::Quenvar::SDK::Storage;
using Quenvar::SDK::WalletCurrency;

void GameInstaller::Visit(engine::FieldVisitor& v) { engine::Field(v, "sqlManager", sqlManager); }

std::vector<Quenvar::Sdk::Common::IClear*>& GameInstaller::ClearList() {
  static std::vector<Quenvar::Sdk::Common::IClear*> list;
  return list;
}

void GameInstaller::ReloadScriptDomainReset() {
  auto& list = ClearList();
  for (auto* c : list) c->Clear();
  list.clear();
}

void GameInstaller::InstallBindings(engine::inject::Container& container) {
  engine::Runtime& rt = engine::Runtime::Current();
  rt.targetFrameRate = 60;
  rt.vSyncCount = 1;

  BindDocumentDB(container);
  container.BindSingleEager<Quenvar::SDK::Signal, Quenvar::SDK::ISignal>();
  BindWallet(container);
}

void GameInstaller::BindDocumentDB(engine::inject::Container& container) {
  auto& db = container.BindOwned<Storage::IDocumentDB>(
      std::make_unique<Storage::DocumentDB>(sqlManager->Database(), build_settings::kDocumentHashKey));
  _documentDb = &db;
  container.AddTickable(db);
  // A value set after the last per-frame flush would be lost on quit or a kill in the background.
  _flushOnPause = engine::Runtime::Current().OnApplicationPause([&db] { db.Flush(); });
}

void GameInstaller::BindWallet(engine::inject::Container& container) {
  auto& memory = container.Own(std::make_unique<Storage::MemoryDocumentDB>());
  auto& persistent = container.Resolve<Storage::IDocumentDB>();
  std::vector<Quenvar::Game::Wallet::Pair> pairs;
  pairs.emplace_back(WalletCurrency::Coin, std::make_unique<Quenvar::SDK::Dao<int>>(persistent, "w.coins", 0));
  pairs.emplace_back(WalletCurrency::Ham, std::make_unique<Quenvar::SDK::Dao<int>>(memory, "w.ham", 0));
  container.BindOwned<Quenvar::SDK::IWallet>(std::make_unique<Quenvar::Game::Wallet>(std::move(pairs)));
}

void GameInstaller::OnDestroy() {
  _flushOnPause.Dispose();
  if (!_documentDb) return;
  try {
    _documentDb->Flush();
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("the store could not write its last values: ") + e.what());
  }
}

}  // namespace Quenvar::Game

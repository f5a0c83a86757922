#include "game/bootstrap/GameInstaller.h"

#include "core/signal/Signal.h"
#include "engine/loop/Runtime.h"

namespace Quenvar::Game {

void GameInstaller::Visit(engine::FieldVisitor&) {}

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

  container.BindSingleEager<Quenvar::SDK::Signal, Quenvar::SDK::ISignal>();
}

}  // namespace Quenvar::Game

#include "game/debug/DebugConsoleController.h"

#include "engine/rx/Observables.h"
#include "game/flow/GameStatus.h"

namespace Quenvar::Game {

namespace {
constexpr engine::Color kRed(1, 0, 0, 1);
constexpr engine::Color kGreen(0, 1, 0, 1);
constexpr engine::Color kBlue(0, 0, 1, 1);
constexpr engine::Color kYellow(1, 0.92156863f, 0.015686275f, 1);
}  // namespace

using ::Quenvar::SDK::WalletCurrency;

void DebugConsoleController::Construct(::Quenvar::SDK::IDebugConsole& console,
                                       ::Quenvar::SDK::Quenvar::SDK::Storage::IDocumentDB& documentDB,
                                       ::Quenvar::SDK::ISignal& signal, ::Quenvar::SDK::IWallet& wallet,
                                       ::Quenvar::Sdk::ISound& sound) {
  _console = &console;
  _documentDB = &documentDB;
  _signal = &signal;
  _wallet = &wallet;
  _sound = &sound;
  // By the next frame every scene component is injected, so the panel is registered.
  _wait.Dispose();
  _wait = engine::rx::Observables::TimerFrame(1).Subscribe([this](engine::rx::Unit) { PlaceButton(0); });
}

void DebugConsoleController::PlaceButton(long) {
  auto* db = _documentDB;
  auto* wallet = _wallet;
  auto* signal = _signal;
  _console->AddButton(
      "RES", [db] { db->RemoveAll(); }, kRed);
  _console->AddButton(
      "W1k", [wallet] { wallet->Add(WalletCurrency::Coin, 1000); }, kRed);
  _console->AddButton(
      "W10k", [wallet] { wallet->Add(WalletCurrency::Coin, 10000); }, kRed);
  _console->AddButton(
      "WH10k", [wallet] { wallet->Add(WalletCurrency::Ham, 10000); }, kRed);
  _console->AddButton(
      "GSC", [signal] { signal->GetDispatcher<GameStatus>().Value(GameStatus::Win); }, kGreen);
  OpenPanel("Win", ::Quenvar::IDS::UIPanelName::Win);
  OpenPanel("Fail", ::Quenvar::IDS::UIPanelName::Fail);
  LevelSignalButton("Restart", ::Quenvar::SDK::LevelSignal::Restart);
  LevelSignalButton("Fail", ::Quenvar::SDK::LevelSignal::Fail);
  LevelSignalButton("Completed", ::Quenvar::SDK::LevelSignal::Complete);
  LevelSignalButton("SyncState", ::Quenvar::SDK::LevelSignal::SyncState);
}

void DebugConsoleController::OpenPanel(const std::string& panelName,
                                       ::Quenvar::IDS::UIPanelName uiPanelName) {
  auto* signal = _signal;
  _console->AddButton(
      "Panel " + panelName,
      [signal, uiPanelName] { signal->GetDispatcher<::Quenvar::IDS::UIPanelName>().Value(uiPanelName); },
      kBlue);
}

void DebugConsoleController::LevelSignalButton(const std::string& name,
                                               ::Quenvar::SDK::LevelSignal levelSignal) {
  auto* signal = _signal;
  _console->AddButton(
      "LVL $" + name,
      [signal, levelSignal] { signal->GetDispatcher<::Quenvar::SDK::LevelSignal>().Value(levelSignal); },
      kYellow);
}

}  // namespace Quenvar::Game

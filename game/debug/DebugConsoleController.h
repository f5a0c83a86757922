#pragma once
#include <string>

#include "core/common/LevelSignal.h"
#include "core/economy/IWallet.h"
#include "core/signal/ISignal.h"
#include "core/storage/IDocumentDB.h"
#include "engine/rx/Disposable.h"
#include "kit/audio/ISound.h"
#include "kit/ui/UIPanelName.h"
#include "services/devtools/IDebugConsole.h"

namespace Quenvar::Game {

/// The game's page of the debug console: wipe the store, add coins and wall
/// material, force a win, show the end panels and send level commands. The
/// page is added one frame after injection, once the scene's panel has
/// registered; the console shows it only on allowed devices.
class DebugConsoleController {
 public:
  DebugConsoleController() = default;
  ~DebugConsoleController() { _wait.Dispose(); }
  DebugConsoleController(const DebugConsoleController&) = delete;
  DebugConsoleController& operator=(const DebugConsoleController&) = delete;

  void Construct(::Quenvar::SDK::IDebugConsole& console,
                 ::Quenvar::SDK::Quenvar::SDK::Storage::IDocumentDB& documentDB,
                 ::Quenvar::SDK::ISignal& signal, ::Quenvar::SDK::IWallet& wallet,
                 ::Quenvar::Sdk::ISound& sound);

  /// Adds the whole page, in its fixed order; `l` is not used.
  void PlaceButton(long l);

 private:
  void OpenPanel(const std::string& panelName, ::Quenvar::IDS::UIPanelName uiPanelName);
  void LevelSignalButton(const std::string& name, ::Quenvar::SDK::LevelSignal signal);

  ::Quenvar::SDK::IDebugConsole* _console = nullptr;
  ::Quenvar::SDK::Quenvar::SDK::Storage::IDocumentDB* _documentDB = nullptr;
  ::Quenvar::Sdk::ISound* _sound = nullptr;
  ::Quenvar::SDK::ISignal* _signal = nullptr;
  ::Quenvar::SDK::IWallet* _wallet = nullptr;
  engine::rx::Disposable _wait;
};

}  // namespace Quenvar::Game

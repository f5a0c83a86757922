#pragma once
#include "core/common/LevelSignal.h"
#include "core/signal/ISignal.h"
#include "engine/scene/Component.h"
#include "game/flow/GameStatus.h"
#include "kit/ui/UIPanelName.h"

namespace Quenvar::Game {

/// Turns each status into its panel and the game-time scale.
class GameStatusController : public engine::Component {
 public:
  void Construct(::Quenvar::SDK::ISignal& signal);

 private:
  void RxSync(GameStatus status);
  ::Quenvar::SDK::ISignalDispatcher<::Quenvar::IDS::UIPanelName>* _uiPanelNameDispatcher = nullptr;
  ::Quenvar::SDK::ISignalDispatcher<::Quenvar::SDK::LevelSignal>* _levelSignalDispatcher = nullptr;
};

/// A plain class nothing creates.
class FailController {
 public:
  explicit FailController(::Quenvar::SDK::ISignal&) {}
};

}  // namespace Quenvar::Game

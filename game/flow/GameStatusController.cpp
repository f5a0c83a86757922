#include "game/flow/GameStatusController.h"

#include "core/common/QvTime.h"
#include "engine/Exceptions.h"
#include "engine/scene/AddTo.h"

namespace Quenvar::Game {

using Quenvar::IDS::UIPanelName;
using Quenvar::SDK::LevelSignal;

void GameStatusController::Construct(Quenvar::SDK::ISignal& signal) {
  _uiPanelNameDispatcher = &signal.GetDispatcher<UIPanelName>();
  _levelSignalDispatcher = &signal.GetDispatcher<LevelSignal>();
  engine::AddTo(signal.GetObservable<GameStatus>().Subscribe([this](GameStatus s) { RxSync(s); }), *this);
}

void GameStatusController::RxSync(GameStatus status) {
  switch (status) {
    case GameStatus::Waiting:
      _uiPanelNameDispatcher->Value(UIPanelName::Main);
      break;
    case GameStatus::Running:
      _uiPanelNameDispatcher->Value(UIPanelName::Battle);
      break;
    case GameStatus::Win:
      _uiPanelNameDispatcher->Value(UIPanelName::Win);
      _levelSignalDispatcher->Value(LevelSignal::Complete);
      break;
    case GameStatus::Fail:
      _uiPanelNameDispatcher->Value(UIPanelName::Fail);
      break;
    default:
      throw engine::SystemException("unhandled panel name");
  }
  Quenvar::Sdk::QvTime::scale = status == GameStatus::Running ? 1.f : 0.f;
}

}  // namespace Quenvar::Game

#include "game/progression/InsectKillProgressionController.h"

#include <limits>

#include "engine/scene/AddTo.h"
#include "game/flow/GameStatus.h"

namespace Quenvar::Game {

void InsectKillProgressionController::Construct(::Quenvar::SDK::ISignal& signal) {
  _cameraZoomStepMessageDispatcher = &signal.GetDispatcher<CameraZoomStepMessage>();
  _killCount = 0;
  _levelProgressionMessageDispatcher = &signal.GetDispatcher<LevelProgressionMessage>();
  engine::AddTo(signal.GetObservable<InsectDestroyMessage>().Subscribe(
                    [this](const InsectDestroyMessage& m) { RxSync(m); }),
                *this);
  engine::AddTo(signal.GetObservable<GameStatus>()
                    .Where([](GameStatus s) { return s == GameStatus::Running; })
                    .Subscribe([this](GameStatus) {
                      _killCount = 0;
                      _cameraZoomStepMessageDispatcher->Value(CameraZoomStepMessage(0));
                    }),
                *this);
}

void InsectKillProgressionController::RxSync(const InsectDestroyMessage& message) {
  if (!message.active) return;
  if (_killCount < std::numeric_limits<std::int32_t>::max()) ++_killCount;
  std::int32_t total = _levelProgressionMessageDispatcher->Value().Progression.Total;
  // The progression first: the win check and the reward run inside this publication.
  _levelProgressionMessageDispatcher->Value({{total, _killCount}, message.position});
  _cameraZoomStepMessageDispatcher->Value(CameraZoomStepMessage(_killCount));
}

}  // namespace Quenvar::Game

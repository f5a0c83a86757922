#pragma once
#include <cstdint>

#include "core/signal/ISignal.h"
#include "engine/scene/Component.h"
#include "game/hud/CameraZoomStepMessage.h"
#include "game/insects/InsectDestroyMessage.h"
#include "game/progression/LevelProgressionMessage.h"

namespace Quenvar::Game {

/// Counts the destroyed insects of the running level and publishes the
/// count with the level's total, then the count as the camera's zoom step.
/// Kills count whatever the status; each `Running` sets the count back to 0
/// (and publishes step 0, but no progression).
class InsectKillProgressionController : public engine::Component {
 public:
  void Construct(::Quenvar::SDK::ISignal& signal);
  /// One kill; a message whose `active` is false is ignored.
  void RxSync(const InsectDestroyMessage& message);

  std::int32_t killCount() const { return _killCount; }

 private:
  ::Quenvar::SDK::ISignalDispatcher<LevelProgressionMessage>* _levelProgressionMessageDispatcher = nullptr;
  std::int32_t _killCount = 0;
  ::Quenvar::SDK::ISignalDispatcher<CameraZoomStepMessage>* _cameraZoomStepMessageDispatcher = nullptr;
};

}  // namespace Quenvar::Game

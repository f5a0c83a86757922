#include "game/input/TouchableInputController.h"

#include "engine/scene/AddTo.h"
#include "game/input/TouchRay.h"

namespace Quenvar::Game {

using ::Quenvar::SDK::QvTouchPhase;
using ::Quenvar::SDK::QvTouchState;

void TouchableInputController::Construct(engine::Camera& camera, ::Quenvar::SDK::IInputSimple& inputSimple) {
  _camera.Reset(&camera);
  engine::AddTo(
      inputSimple.Observable()
          .Where([](const QvTouchState& s) { return s.Phase == QvTouchPhase::Start && !s.IsTouchUI; })
          .Subscribe([this](const QvTouchState& s) { RxTouch(s); }),
      *this);
}

void TouchableInputController::RxTouch(const QvTouchState& touchState) {
  if (const engine::Camera* camera = _camera.get()) TouchAlongRay(*camera, touchState.Position, kMaxDistance);
}

}  // namespace Quenvar::Game

#include "game/input/InputController.h"

#include "game/input/TouchRay.h"

namespace Quenvar::Game {

using ::Quenvar::SDK::QvTouchPhase;
using ::Quenvar::SDK::QvTouchState;

InputController::InputController(::Quenvar::SDK::ISignal& signal, ::Quenvar::SDK::IScreenSpaceConversion&,
                                 ::Quenvar::SDK::IVibration&, ::Quenvar::SDK::IAGizmo&,
                                 engine::Camera& camera, ::Quenvar::SDK::IInputSimple& input)
    : _camera(&camera), _panelName(signal.GetDispatcher<::Quenvar::IDS::UIPanelName>()) {
  _subscription = input.Observable()
                      .Where([this](const QvTouchState& s) {
                        return !s.IsTouchUI && _panelName.Value() == ::Quenvar::IDS::UIPanelName::Battle;
                      })
                      .Where([](const QvTouchState& s) { return s.Phase == QvTouchPhase::End; })
                      .Subscribe([this](const QvTouchState& s) { RxEnd(s); });
}

void InputController::RxEnd(const QvTouchState& touchState) {
  if (const engine::Camera* camera = _camera.get()) TouchAlongRay(*camera, touchState.Position, kMaxDistance);
}

}  // namespace Quenvar::Game

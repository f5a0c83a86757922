#pragma once
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "kit/input/IInputSimple.h"

namespace Quenvar::Game {

/// Taps on touchable objects whatever panel shows: a press that is not
/// over an interface element casts the camera's ray (320 units) at the
/// "Touchable" layer and touches what it hits first. Listens until its
/// object is destroyed.
class TouchableInputController : public engine::Component {
 public:
  /// Ray length in world units.
  static constexpr float kMaxDistance = 320;

  void Construct(engine::Camera& camera, ::Quenvar::SDK::IInputSimple& inputSimple);
  /// Touches what the press at `touchState.Position` points at; nothing
  /// once the camera is gone.
  void RxTouch(const ::Quenvar::SDK::QvTouchState& touchState);

 private:
  engine::Handle<engine::Camera> _camera;
};

}  // namespace Quenvar::Game

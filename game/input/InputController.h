#pragma once
#include "core/signal/ISignal.h"
#include "engine/inject/Container.h"
#include "engine/render/Camera.h"
#include "engine/rx/Disposable.h"
#include "engine/scene/Handle.h"
#include "kit/audio/IVibration.h"
#include "kit/input/IInputSimple.h"
#include "kit/input/IScreenSpaceConversion.h"
#include "kit/ui/UIPanelName.h"
#include "services/devtools/IAGizmo.h"

namespace Quenvar::Game {

/// Taps on touchable objects during the battle: a release that did not
/// start over an interface element, while the `Battle` panel shows, casts
/// the camera's ray (120 units) at the "Touchable" layer and touches what
/// it hits first. Made once by the composition root; the screen
/// conversion, haptics and gizmo services are taken and not used.
class InputController {
 public:
  /// Ray length in world units.
  static constexpr float kMaxDistance = 120;

  using Inject = engine::inject::Ctor<::Quenvar::SDK::ISignal&, ::Quenvar::SDK::IScreenSpaceConversion&,
                                      ::Quenvar::SDK::IVibration&, ::Quenvar::SDK::IAGizmo&, engine::Camera&,
                                      ::Quenvar::SDK::IInputSimple&>;
  InputController(::Quenvar::SDK::ISignal& signal,
                  ::Quenvar::SDK::IScreenSpaceConversion& screenSpaceConversion,
                  ::Quenvar::SDK::IVibration& vibration, ::Quenvar::SDK::IAGizmo& aGizmo,
                  engine::Camera& camera, ::Quenvar::SDK::IInputSimple& input);
  /// Ends the subscription, so a controller that goes with its container
  /// hears no more samples.
  ~InputController() { _subscription.Dispose(); }
  InputController(const InputController&) = delete;
  InputController& operator=(const InputController&) = delete;

  /// Touches what the release at `touchState.Position` points at; nothing
  /// once the camera is gone.
  void RxEnd(const ::Quenvar::SDK::QvTouchState& touchState);

 private:
  engine::Handle<engine::Camera> _camera;
  ::Quenvar::SDK::ISignalDispatcher<::Quenvar::IDS::UIPanelName>& _panelName;
  engine::rx::Disposable _subscription;
};

}  // namespace Quenvar::Game

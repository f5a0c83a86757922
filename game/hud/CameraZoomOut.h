#pragma once
#include <cstdint>

#include "core/signal/ISignal.h"
#include "engine/assets/FieldVisitor.h"
#include "engine/math/AnimationCurve.h"
#include "engine/vcam/VirtualCamera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "game/hud/CameraZoomStepMessage.h"
#include "game/insects/InsectDestroyMessage.h"

namespace Quenvar::Game {

/// Pulls the camera back as insects die: one step per destroyed insect, from
/// the `start` placement of the rig and length of the follow offset to the
/// `end` ones, reached after `end.step` steps. The rig and the offset ease
/// toward their targets after every frame on game time, so they stand still
/// while the game is frozen. Steps are never reset: the zoom goes on over
/// every level while the component lives.
class CameraZoomOut : public engine::Component {
 public:
  /// One placement of the rig.
  struct Entry {
    /// Where the rig stands.
    engine::Vector3 worldPosition{0, 0, 0};
    /// The length of the follow offset.
    float zoom = 0;
    /// Steps after which this placement is reached (read from `end` only;
    /// below 1 counts as 1).
    std::int32_t step = 0;

    void Visit(engine::FieldVisitor& v) {
      engine::Field(v, "worldPosition", worldPosition);
      engine::Field(v, "zoom", zoom);
      engine::Field(v, "step", step);
    }
  };

  engine::Handle<engine::VirtualCamera> vCam;
  /// The rig this component moves.
  engine::Handle<engine::Transform> vCamTr;
  Entry start, end;
  /// Which entry `Place` and `SavePosition` work on (true: `start`).
  bool editStart = true;
  /// Step fraction (0 to 1) to position fraction.
  engine::AnimationCurve curve = engine::AnimationCurve::Linear(0, 0, 1, 1);
  /// The share of the remaining way closed per second of game time.
  float syncSpeed = 1;

  void Visit(engine::FieldVisitor& v) override;
  /// Takes `vCam` and the unit direction of its follow offset ((0, 0, 0)
  /// for an offset not longer than 0.00001). Throws NullReferenceException
  /// when `vCam` is missing.
  void Init();
  /// Places the rig and the offset at `start`, publishes step 0 and counts
  /// every insect-destroy message from now on (the channel's current value
  /// at once included, whatever its `active` flag).
  void Construct(::Quenvar::SDK::ISignal& signal);
  /// One step: new targets for the current count, then the count grows by
  /// one and is published.
  void RxStepInc(const InsectDestroyMessage& message);
  void LateUpdate() override;

  /// Editor aids: put the rig and offset at the chosen entry, or store the
  /// rig's position in it.
  void Place();
  void SavePosition();

  std::int32_t step() const { return _step; }
  engine::Vector3 targetPosition() const { return _targetPosition; }
  engine::Vector3 targetZoom() const { return _targetZoom; }

 private:
  engine::VirtualCamera* _follow = nullptr;
  engine::Vector3 _direction{0, 0, 0};
  std::int32_t _step = 0;
  engine::Vector3 _targetPosition{0, 0, 0};
  engine::Vector3 _targetZoom{0, 0, 0};
  ::Quenvar::SDK::ISignalDispatcher<CameraZoomStepMessage>* _zoomStepDispatcher = nullptr;
};

}  // namespace Quenvar::Game

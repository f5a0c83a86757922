#pragma once
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"

namespace engine {

/// A camera rig that places its own object (put a `Camera` on it to render
/// from there). After every frame's LateUpdates, so that whatever moved the
/// target or the offset this frame shows in its drawing, the object goes to
/// the follow target's position plus `followOffset` when a target is set,
/// else stays where it was; then the shake of every enabled `ImpulseSource`
/// is added on top (and taken off again the next frame). Its rotation is
/// left alone.
class VirtualCamera final : public Component {
 public:
  /// The transform to follow; none: the rig stands still.
  Handle<Transform> follow;
  /// World offset from the follow target to the rig, in world units.
  Vector3 followOffset{0, 0, -10};

  void Visit(FieldVisitor& v) override;
  void Awake() override;
  /// Places the rig now.
  void Apply();

 private:
  Vector3 appliedShake_{0, 0, 0};
};

}  // namespace engine

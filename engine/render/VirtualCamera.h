#pragma once
#include "engine/assets/FieldVisitor.h"
#include "engine/math/Math.h"
#include "engine/rx/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {

class Transform;

/// The follow body of a virtual camera: where the camera stands relative
/// to the point it follows, in world axes.
class CameraFollow : public Component {
 public:
  Vector3 followOffset{0, 0, -10};

  void Visit(FieldVisitor& v) override { Field(v, "followOffset", followOffset); }
};

/// A camera rig's driver: after every frame (once every LateUpdate has run)
/// it puts its own object at `follow`'s position plus the follow offset of
/// the `CameraFollow` on the same object, leaving the rotation alone. Put it
/// on the object with the `Camera`. Without a target or a follow body it
/// does nothing.
class VirtualCamera : public Component {
 public:
  Handle<Transform> follow;

  void Visit(FieldVisitor& v) override { Field(v, "follow", follow); }
  /// The follow body on this object, or null.
  CameraFollow* GetFollow() const;
  void Awake() override;
  /// Places the object now.
  void Apply();

 private:
  rx::Disposable _afterFrame;
};

}  // namespace engine

#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/assets/FieldVisitor.h"
#include "engine/math/Math.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "kit/input/IInputSimple.h"
#include "kit/ui/UITweenScaleFunction.h"

namespace Quenvar::Sdk::AdTools::Finger {

/// Where the recorded finger is and whether it presses.
struct AdFingerEventData {
  /// x and y are a screen point in pixels, (0, 0) bottom left.
  engine::Vector3 Position{0, 0, 0};
  bool IsPressing = false;
};

/// The source of a finger's data, read once per frame.
class IAdFingerEvent {
 public:
  virtual ~IAdFingerEvent() = default;
  /// Called every frame before `GetEvent`, so a source can refresh.
  virtual void Update() = 0;
  virtual AdFingerEventData GetEvent() = 0;
};

/// The built-in source: at the screen origin, never pressing. A recording
/// setup that wants a moving, pressing finger gives the finger its own
/// `IAdFingerEvent` with `SetEvent`.
class AdFingerEvent : public IAdFingerEvent {
 public:
  void Update() override {}
  AdFingerEventData GetEvent() override { return _data; }

 private:
  AdFingerEventData _data;
};

/// A finger drawn on a UI overlay that glides to the finger data's screen
/// point and, when the data presses, plays a press and then pushes a `Start`
/// sample at that point into the touch stream, so the game sees a press.
class AdFinger : public engine::Component {
 public:
  enum class UIProjectionMode : std::int32_t { Overlay = 0, Camera = 1 };

  engine::Handle<engine::ui::Image> finger;
  engine::Handle<engine::ui::Image> shadow;
  /// Seconds of the finger image's move to or from the press position.
  float animationDuration = 0;
  /// Share of the way to the target covered per second.
  float syncSpeed = 5;
  UIProjectionMode projectionMode = UIProjectionMode::Overlay;

  void Visit(engine::FieldVisitor& v) override {
    engine::Field(v, "finger", finger);
    engine::Field(v, "shadow", shadow);
    engine::Field(v, "animationDuration", animationDuration);
    engine::Field(v, "syncSpeed", syncSpeed);
    engine::Field(v, "projectionMode", projectionMode);
  }
  /// Keeps the camera and the touch stream; the finger image's local
  /// position is the released pose, the shadow's the pressed one.
  void Construct(engine::Camera& camera, ::Quenvar::SDK::IInputSimple& inputSimple);
  void Update() override;
  /// Replaces the finger's data source.
  void SetEvent(std::unique_ptr<IAdFingerEvent> event) { _event = std::move(event); }

 private:
  void PressAnimation(bool isPressing);

  bool _isAnimationCompleted = true;
  bool _isAnimationPressing = false;
  engine::Vector3 _targetPosition{0, 0, 0};
  engine::Vector3 _touchPosition{0, 0, 0};
  engine::Vector3 _defaultPosition{0, 0, 0};
  engine::Vector3 _pressPosition{0, 0, 0};
  engine::Handle<engine::Camera> _camera;
  engine::Transform* _tr = nullptr;
  engine::Handle<engine::Transform> _fingerTr;
  std::unique_ptr<IAdFingerEvent> _event;
  engine::Tween<engine::Vector3> _tween;
  ::Quenvar::SDK::IInputSimple* _inputSimple = nullptr;
};

/// A finger in the world: follows the point the ray through the finger
/// data's screen point hits, plays its press and release animation
/// triggers and eases between the press and release offsets.
class AdFinger3D : public engine::Component {
 public:
  /// Share of the way to the target covered per second.
  float smooth = 0;
  engine::Handle<engine::Animator> animator;
  /// The transform it moves (by its local position).
  engine::Handle<engine::Transform> tr;
  std::string triggerPress;
  std::string triggerRelease;
  engine::Vector3 offset{0, 0, 0};
  engine::Vector3 offsetPress{0, 0, 0};
  engine::Vector3 offsetRelease{0, 0, 0};
  ::Quenvar::SDK::UITweenScaleFunction tweenScale = ::Quenvar::SDK::UITweenScaleFunction::Linear;
  float tweenDuration = 0;
  /// Layers the ray may hit: bit n for layer n.
  std::uint32_t layerMask = 0xffffffffu;

  void Visit(engine::FieldVisitor& v) override;
  /// Takes the main camera.
  void Awake() override;
  void Update() override;
  /// Replaces the finger's data source.
  void SetEvent(std::unique_ptr<IAdFingerEvent> event) { _event = std::move(event); }

 private:
  std::unique_ptr<IAdFingerEvent> _event;
  engine::Handle<engine::Camera> _camera;
  bool _isPressLast = false;
  engine::Tween<engine::Vector3> _tween;
  engine::Vector3 _startPosition{0, 0, 0};
  engine::Vector3 _currentOffset{0, 0, 0};
};

}  // namespace Quenvar::Sdk::AdTools::Finger

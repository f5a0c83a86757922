#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/common/Vector3Path.h"
#include "engine/assets/FieldVisitor.h"
#include "engine/math/Math.h"
#include "engine/rx/Disposable.h"
#include "engine/scene/Component.h"
#include "kit/ui/UITweenScaleFunction.h"

namespace engine {
class TweenPlayer;
}

namespace Quenvar::SDK {

/// Eases its object toward target values, a fixed share of what is left
/// each frame of the engine clock.
class LerpAnimation : public engine::Component {
 public:
  engine::Vector3 TargetPosition{0, 0, 0};
  engine::Vector3 TargetScale{0, 0, 0};
  engine::Quaternion TargetRotation{0, 0, 0, 0};
  float SpeedMovement = 0, SpeedScale = 0, SpeedRotation = 0;
  bool ActiveRotation = false;

  /// The object's world position, local scale and local rotation, read and
  /// written on its transform (also before the object was ever active).
  engine::Vector3 CurrentPosition() const;
  void CurrentPosition(engine::Vector3 p);
  engine::Vector3 CurrentScale() const;
  void CurrentScale(engine::Vector3 s);
  engine::Quaternion CurrentRotation() const;
  void CurrentRotation(engine::Quaternion q);

  void Awake() override { _tr = &transform(); }
  void Update() override;

 private:
  engine::Transform* _tr = nullptr;
};

class IPathAnimation {
 public:
  virtual ~IPathAnimation() = default;
  virtual std::vector<engine::Vector3> Path() const = 0;
  virtual void Path(std::vector<engine::Vector3> points) = 0;
  virtual float Duration() const = 0;
  virtual void Duration(float seconds) = 0;
  virtual float Percent() const = 0;
  virtual void Percent(float percent) = 0;
  virtual bool IsVisible() const = 0;
  virtual void IsVisible(bool visible) = 0;
  virtual UITweenScaleFunction Tween() const = 0;
  virtual void Tween(UITweenScaleFunction tween) = 0;
  virtual void Run(std::function<void()> onCompleted) = 0;
};

/// Moves its object once along a polyline in `Duration` seconds.
class PathAnimation : public engine::Component, public IPathAnimation {
 public:
  void Awake() override;
  void Update() override;

  std::vector<engine::Vector3> Path() const override { return *_path.ToList(); }
  void Path(std::vector<engine::Vector3> points) override;
  float Duration() const override { return _duration; }
  void Duration(float seconds) override { _duration = seconds; }
  float Percent() const override { return _percent; }
  void Percent(float percent) override { _percent = percent; }
  bool IsVisible() const override;
  void IsVisible(bool visible) override;
  UITweenScaleFunction Tween() const override { return _tween; }
  void Tween(UITweenScaleFunction tween) override { SetTween(tween); }
  void SetTween(UITweenScaleFunction tween);
  void Run(std::function<void()> onCompleted) override;
  bool isRunning() const { return _isRun; }

 private:
  Vector3Path _path = Vector3Path::Empty();
  bool _isRun = false;
  std::function<void()> _action;
  engine::Transform* _tr = nullptr;
  UITweenScaleFunction _tween = UITweenScaleFunction::Linear;
  EaseFunction _tweenFunction = UITweenScaleFunctionConversion::Apply(UITweenScaleFunction::Linear);
  float _currentTime = 0;
  float _duration = 1;
  float _percent = 0;
};

/// Spins its object at a constant rate while playing.
class RotationAnimation : public engine::Component {
 public:
  engine::Vector3 eulerRotation{0, 0, 0};
  float speed = 1;
  bool autoStart = false;

  void Visit(engine::FieldVisitor& v) override {
    engine::Field(v, "eulerRotation", eulerRotation);
    engine::Field(v, "speed", speed);
    engine::Field(v, "autoStart", autoStart);
  }
  void Start() override;
  void Update() override;
  bool IsPlay() const { return isPlay; }
  void SetIsPlay(bool value);

 private:
  bool isPlay = false;
  engine::Transform* _tr = nullptr;
  engine::Vector3 _rotation{0, 0, 0};
};

/// Scales its object from `start` to `end` once each time it is enabled.
class ScaleAnimation : public engine::Component {
 public:
  engine::Vector3 start{0, 0, 0};
  engine::Vector3 end{1, 1, 1};
  float duration = 1;
  UITweenScaleFunction tweenScale = UITweenScaleFunction::Linear;

  void Visit(engine::FieldVisitor& v) override {
    engine::Field(v, "start", start);
    engine::Field(v, "end", end);
    engine::Field(v, "duration", duration);
    engine::Field(v, "tweenScale", tweenScale);
  }
  void Start() override { _tweenFn = UITweenScaleFunctionConversion::Apply(tweenScale); }
  void OnEnable() override;
  void Update() override;

 private:
  engine::Transform* _tr = nullptr;
  engine::Vector3 _end{0, 0, 0};
  float _time = 0;
  EaseFunction _tweenFn = nullptr;
  engine::Vector3 _start{0, 0, 0};
};

/// Restarts the timeline tween player on its object when enabled or on
/// request, after `delaySec` of the engine clock.
class TweenPlayerController : public engine::Component {
 public:
  enum class Mode : std::int32_t { WhenEnabled = 0, Manual = 1 };
  float delaySec = 0;
  Mode mode = Mode::WhenEnabled;

  void Visit(engine::FieldVisitor& v) override {
    engine::Field(v, "delaySec", delaySec);
    engine::Field(v, "mode", mode);
  }
  void OnEnable() override;
  void OnDestroy() override { _dispo.Dispose(); }
  void ManualActive();
  void ManualDisable();

 private:
  engine::TweenPlayer& Player();
  void ResetPlayer();
  void Activate();

  engine::TweenPlayer* _tweenPlayer = nullptr;
  engine::rx::Disposable _dispo;
};

}  // namespace Quenvar::SDK

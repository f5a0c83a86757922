#pragma once
#include "engine/assets/FieldVisitor.h"
#include "engine/scene/Component.h"
#include "kit/ui/IPivotAnimation.h"

namespace Quenvar::SDK {

/// Moves its own object once along a curve bent toward `PivotPosition`,
/// scales it through `PivotScale` and turns it from the start to the end
/// rotation, each channel over its own duration and curve, on the engine's
/// frame delta (never game time, so it runs while game time is frozen).
/// A channel reaches its end at its own duration and holds it until the
/// total `Duration`; past the total the run ends: with a callback the
/// object snaps to the end pose and the callback runs, without one it keeps
/// the last pose.
class PivotAnimation : public engine::Component, public IPivotAnimation {
 public:
  /// Stored only; nothing reads them.
  bool ActivePosition = false;
  bool ActiveRotation = false;
  bool ActiveScale = false;

  PivotAnimation() { Reset(); }

  void Visit(engine::FieldVisitor& v) override;
  /// Takes its transform and comes to rest.
  void Construct();
  void Update() override;

  engine::Vector3 StartPosition() const override { return _startPosition; }
  void StartPosition(engine::Vector3 value) override { _startPosition = value; }
  engine::Vector3 PivotPosition() const override { return _pivotPosition; }
  void PivotPosition(engine::Vector3 value) override { _pivotPosition = value; }
  engine::Vector3 PivotScale() const override { return _pivotScale; }
  void PivotScale(engine::Vector3 value) override { _pivotScale = value; }
  engine::Quaternion StartRotation() const override { return _startRotation; }
  void StartRotation(engine::Quaternion value) override { _startRotation = value; }
  engine::Vector3 EndPosition() const override { return _endPosition; }
  void EndPosition(engine::Vector3 value) override { SetEndPosition(value); }
  engine::Quaternion EndRotation() const override { return _endRotation; }
  void EndRotation(engine::Quaternion value) override { _endRotation = value; }
  float Duration() const override { return _globalDuration; }
  void Duration(float value) override { SetGlobalDuration(value); }
  float ScaleDuration() const override { return _scaleDuration; }
  void ScaleDuration(float value) override { _scaleDuration = value; }
  float MoveDuration() const override { return _moveDuration; }
  void MoveDuration(float value) override { _moveDuration = value; }
  float RotationDuration() const override { return _rotationDuration; }
  void RotationDuration(float value) override { _rotationDuration = value; }
  float Pause() const override { return _pause; }
  void Pause(float value) override { _pause = value; }
  engine::Vector3 StartScale() const override { return _startScale; }
  void StartScale(engine::Vector3 value) override { _startScale = value; }
  engine::Vector3 EndScale() const override { return _endScale; }
  void EndScale(engine::Vector3 value) override { _endScale = value; }
  /// An empty curve counts as linear.
  const Ease& TweenPosition() const override { return _tweenPosition; }
  void TweenPosition(Ease value) override { _tweenPosition = OrLinear(std::move(value)); }
  const Ease& TweenScale() const override { return _tweenScale; }
  void TweenScale(Ease value) override { _tweenScale = OrLinear(std::move(value)); }
  const Ease& TweenRotation() const override { return _tweenRotation; }
  void TweenRotation(Ease value) override { _tweenRotation = OrLinear(std::move(value)); }
  engine::Transform& Tr() const override;
  AnimationMode Mode() const override { return _mode; }
  void Mode(AnimationMode value) override { _mode = value; }

  void Run(Callback callback) override;
  void Reset() override;
  void Stop() override { _isRun = false; }

  /// Sets the total and every channel's duration.
  void SetGlobalDuration(float value);
  /// Sets the end and moves the pivot to the midpoint of start and end.
  void SetEndPosition(engine::Vector3 value);
  /// A run is in progress and its total has not passed.
  bool IsPlaying() const { return _currentTime < _globalDuration && _isRun; }
  /// Seconds left of the total, limited to [0, 1].
  float TimeLeftSec() const;

 private:
  static Ease OrLinear(Ease e);
  void SetPose(engine::Vector3 position, engine::Quaternion rotation);
  void Finish();

  engine::Transform* _tr = nullptr;
  Callback _action;
  float _currentTime = 1;
  engine::Vector3 _startPosition{0, 0, 0};
  engine::Vector3 _pivotPosition{0, 0, 0};
  engine::Vector3 _endPosition{0, 0, 0};
  engine::Vector3 _pivotScale{0, 0, 0};
  engine::Quaternion _startRotation{1, 0, 0, 0};
  engine::Quaternion _endRotation{1, 0, 0, 0};
  engine::Vector3 _startScale{1, 1, 1};
  engine::Vector3 _endScale{1, 1, 1};
  bool _isRun = false;
  float _scaleDuration = 0, _moveDuration = 0, _rotationDuration = 0, _globalDuration = 0;
  float _pause = 0;
  Ease _tweenPosition, _tweenScale, _tweenRotation;
  AnimationMode _mode = AnimationMode::World;
};

}  // namespace Quenvar::SDK

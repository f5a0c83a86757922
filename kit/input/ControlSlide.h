#pragma once
#include <array>

#include "engine/input/InputSystem.h"
#include "engine/rx/BehaviorSubject.h"
#include "engine/rx/Disposable.h"
#include "kit/input/IControlSlide.h"

namespace Quenvar::Sdk::Control::ControlSlide {

/// Integrates horizontal drags (touches and the left button) into a value
/// clamped to [min, max] (min wins when the bounds cross). Each held frame
/// adds the change of x × sensibility since the previous sample; a press
/// adds nothing and does not reset the value, so it accumulates across strokes.
class ControlSlide final : public IControlSlide {
 public:
  /// Listens to the current input system (`engine::InputSystem::Current()`).
  ControlSlide(float min, float max, float sensibility);
  /// Listens to `gestures`, which must outlive it.
  ControlSlide(float min, float max, float sensibility, engine::InputSystem& gestures);
  /// Detaches its handlers.
  ~ControlSlide() override;
  ControlSlide(const ControlSlide&) = delete;
  ControlSlide& operator=(const ControlSlide&) = delete;

  engine::rx::Observable<float> Observable() override { return _subject.AsObservable(); }

 private:
  void Press(engine::Vector2 p);
  void Move(engine::Vector2 p);
  void Update(float delta);

  engine::rx::BehaviorSubject<float> _subject{0.f};
  float _xPosition = 0.f;
  float _lastPosition = 0.f;
  float _sensibility;
  float _max;
  float _min;
  std::array<engine::rx::Disposable, 4> _handlers;
};

}  // namespace Quenvar::Sdk::Control::ControlSlide

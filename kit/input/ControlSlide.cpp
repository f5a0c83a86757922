/*
 * Adds up horizontal pointer movement into a bounded number and publishes it. Press records where
 * the drag begins, Move turns each later position into a difference, and both end in Update, which
 * clamps and publishes.
 */
#include "kit/input/ControlSlide.h"

namespace Quenvar::Sdk::Control::ControlSlide {

ControlSlide::ControlSlide(float min, float max, float sensibility)
    : ControlSlide(min, max, sensibility, engine::InputSystem::Current()) {}

ControlSlide::ControlSlide(float min, float max, float sensibility, engine::InputSystem& gestures)
    : _sensibility(sensibility), _max(max), _min(min) {
  _handlers = {gestures.OnTouchBegan().Subscribe([this](const engine::Touch& t) { Press(t.position); }),
               gestures.OnLeftButtonPressed().Subscribe([this](const engine::Vector2& p) { Press(p); }),
               gestures.OnTouchHeld().Subscribe([this](const engine::Touch& t) { Move(t.position); }),
               gestures.OnLeftButtonHeld().Subscribe([this](const engine::Vector2& p) { Move(p); })};
}

ControlSlide::~ControlSlide() {
  for (auto& h : _handlers) h.Dispose();
}

void ControlSlide::Press(engine::Vector2 p) {
  _lastPosition = p.x * _sensibility;
  Update(0.f);
}

void ControlSlide::Move(engine::Vector2 p) {
  float a = p.x * _sensibility;
  // With sensibility 0.5, a press at x 100 and a held sample at 120 give 60 - 50 = 10.
  float delta = a - _lastPosition;
  _lastPosition = a;
  Update(delta);
}

void ControlSlide::Update(float delta) {
  _xPosition += delta;
  // Clamping the stored value itself means movement past a bound is not kept, so dragging back
  // takes effect at once.
  if (_xPosition > _max) _xPosition = _max;
  if (_xPosition < _min) _xPosition = _min;
  _subject.OnNext(_xPosition);
}

}  // namespace Quenvar::Sdk::Control::ControlSlide

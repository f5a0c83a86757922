/*
 * Reports horizontal drag distances for touches and the left button. A press sets both reference
 * points, each held sample is measured against them, and a release publishes zeros. Vertical
 * movement is stored with the positions but not reported.
 */
#include "kit/input/InputSlide.h"

namespace Quenvar::SDK {

InputSlide::InputSlide() : InputSlide(engine::InputSystem::Current()) {}

InputSlide::InputSlide(engine::InputSystem& gestures) {
  auto touch = [this](void (InputSlide::*handler)(engine::Vector2)) {
    return [this, handler](const engine::Touch& t) { (this->*handler)(t.position); };
  };
  auto button = [this](void (InputSlide::*handler)(engine::Vector2)) {
    return [this, handler](const engine::Vector2& p) { (this->*handler)(p); };
  };
  _handlers = {gestures.OnTouchBegan().Subscribe(touch(&InputSlide::OnPress)),
               gestures.OnTouchHeld().Subscribe(touch(&InputSlide::OnHeld)),
               gestures.OnTouchEnded().Subscribe(touch(&InputSlide::OnRelease)),
               gestures.OnLeftButtonPressed().Subscribe(button(&InputSlide::OnPress)),
               gestures.OnLeftButtonHeld().Subscribe(button(&InputSlide::OnHeld)),
               gestures.OnLeftButtonReleased().Subscribe(button(&InputSlide::OnRelease))};
}

InputSlide::~InputSlide() { Clear(); }

engine::rx::Observable<InputSlideState> InputSlide::GetObservable() { return _subject.AsObservable(); }

void InputSlide::Clear() {
  for (auto& h : _handlers) h.Dispose();
}

void InputSlide::OnPress(engine::Vector2 position) {
  _startPosition = position;
  // Holds the previous sample's position, so the first held step counts from the press.
  _deltaPosition = position;
  _subject.OnNext(InputSlideState::PressPosition(0, 0));
}

void InputSlide::OnHeld(engine::Vector2 position) {
  // The first value is the distance from the press, the second the step since the previous sample:
  // a press at x 100 and holds at 130 and 125 give (30, 30), then (25, -5).
  _subject.OnNext(
      InputSlideState::PressPosition(position.x - _startPosition.x, position.x - _deltaPosition.x));
  // Must come after the subtraction above, or the step would be 0.
  _deltaPosition = position;
}

void InputSlide::OnRelease(engine::Vector2) { _subject.OnNext(InputSlideState::ReleasePosition(0, 0)); }

}  // namespace Quenvar::SDK

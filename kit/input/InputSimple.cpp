/*
 * Merges touch and left-button reports into one stream of phase-tagged samples. A press asks the
 * input system whether the pointer is over the interface and stores the answer in a flag that held
 * and release samples reuse. Push and Reset publish on the same stream without passing through the
 * listening switch.
 */
#include "kit/input/InputSimple.h"

namespace Quenvar::SDK {

InputSimple::InputSimple() : InputSimple(engine::InputSystem::Current()) {}

InputSimple::InputSimple(engine::InputSystem& gestures) : _gestures(gestures) {
  // Adapts a position-only member function to touch reports; the handler pointer is captured by
  // value because the returned lambda outlives this helper call.
  auto touch = [this](void (InputSimple::*handler)(engine::Vector2)) {
    return [this, handler](const engine::Touch& t) { (this->*handler)(t.position); };
  };
  auto button = [this](void (InputSimple::*handler)(engine::Vector2)) {
    return [this, handler](const engine::Vector2& p) { (this->*handler)(p); };
  };
  _handlers = {gestures.OnTouchBegan().Subscribe(touch(&InputSimple::OnPress)),
               gestures.OnTouchHeld().Subscribe(touch(&InputSimple::OnHeld)),
               gestures.OnTouchEnded().Subscribe(touch(&InputSimple::OnRelease)),
               gestures.OnLeftButtonPressed().Subscribe(button(&InputSimple::OnPress)),
               gestures.OnLeftButtonHeld().Subscribe(button(&InputSimple::OnHeld)),
               gestures.OnLeftButtonReleased().Subscribe(button(&InputSimple::OnRelease))};
}

// The handlers capture this, so they must be detached before the object goes away.
InputSimple::~InputSimple() { Clear(); }

engine::rx::Observable<QvTouchState> InputSimple::Observable() { return _subject.AsObservable(); }

void InputSimple::Reset() {
  _isTouchUI = false;
  _subject.OnNext(QvTouchState(QvTouchPhase::End, {0, 0}, false));
}

void InputSimple::Push(QvTouchState state) { _subject.OnNext(state); }

void InputSimple::Clear() {
  for (auto& h : _handlers) h.Dispose();
}

void InputSimple::OnPress(engine::Vector2 position) {
  if (!_listenToInput) return;
  // Updated before publishing, so the Start sample already carries the new answer.
  _isTouchUI = _gestures.IsPointerOverUI(position);
  _subject.OnNext(QvTouchState(QvTouchPhase::Start, position, _isTouchUI));
}

void InputSimple::OnHeld(engine::Vector2 position) {
  if (!_listenToInput) return;
  _subject.OnNext(QvTouchState(QvTouchPhase::Move, position, _isTouchUI));
}

void InputSimple::OnRelease(engine::Vector2 position) {
  if (!_listenToInput) return;
  _subject.OnNext(QvTouchState(QvTouchPhase::End, position, _isTouchUI));
}

}  // namespace Quenvar::SDK

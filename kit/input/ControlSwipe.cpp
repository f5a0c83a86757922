/*
 * Passes finished swipes from a gesture source, its own or a supplied one, to subscribers.
 */
#include "kit/input/ControlSwipe.h"

namespace Quenvar::Sdk::Control {

ControlSwipe::ControlSwipe()
    : _ownGestures(std::make_unique<engine::SwipeGesture>(engine::InputSystem::Current())) {
  Attach(*_ownGestures);
}

ControlSwipe::ControlSwipe(engine::SwipeGesture& gestures) { Attach(gestures); }

ControlSwipe::~ControlSwipe() { _handler.Dispose(); }

void ControlSwipe::Attach(engine::SwipeGesture& gestures) {
  _handler = gestures.OnSwipeEnded().Subscribe([this](const engine::Vector2& d) {
    // A swipe that ends while inactive is dropped, so the replayed value stays the previous one.
    if (_isActive) _subject.OnNext(Swipe{d});
  });
}

}  // namespace Quenvar::Sdk::Control

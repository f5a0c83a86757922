/*
 * Turns press and release reports from touches and the left button into swipe directions. A press
 * stores its start point under a finger number, with kMouse standing for the button, and the
 * matching release takes it out and publishes the offset if it is long enough.
 */
#include "engine/input/SwipeGesture.h"

#include <algorithm>

namespace engine {

SwipeGesture::SwipeGesture(InputSystem& input) {
  strokes_.reserve(8);
  links_.Add(input.OnTouchBegan().Subscribe([this](const Touch& t) { Press(t.fingerId, t.position); }));
  links_.Add(input.OnTouchHeld().Subscribe([this](const Touch& t) {
    if (t.phase == TouchPhase::Canceled) Drop(t.fingerId);
  }));
  links_.Add(input.OnTouchEnded().Subscribe([this](const Touch& t) { Release(t.fingerId, t.position); }));
  links_.Add(input.OnLeftButtonPressed().Subscribe([this](const Vector2& p) { Press(kMouse, p); }));
  links_.Add(input.OnLeftButtonReleased().Subscribe([this](const Vector2& p) { Release(kMouse, p); }));
}

SwipeGesture::~SwipeGesture() { links_.Dispose(); }

void SwipeGesture::Press(int fingerId, Vector2 position) {
  // A repeated press replaces the old start, so strokes_ holds at most one entry per finger.
  Drop(fingerId);
  strokes_.push_back({fingerId, position});
}

void SwipeGesture::Release(int fingerId, Vector2 position) {
  auto it =
      std::find_if(strokes_.begin(), strokes_.end(), [&](const Stroke& s) { return s.fingerId == fingerId; });
  if (it == strokes_.end()) return;
  // Computed before the erase, which invalidates `it`.
  Vector2 direction = position - it->start;
  strokes_.erase(it);
  if (glm::length(direction) >= minDistance) swipeEnded_.OnNext(direction);
}

void SwipeGesture::Drop(int fingerId) {
  std::erase_if(strokes_, [&](const Stroke& s) { return s.fingerId == fingerId; });
}

}  // namespace engine

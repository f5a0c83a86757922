/*
 * Collects raw input in a queue and turns it into one consistent state per frame. The `Push`
 * methods just append; `BeginFrame` clears the last frame's edges, runs the queue through the
 * `Apply` methods and ends with `Report`, which delivers the outcome to subscribers. An `Apply`
 * method returns false when its event would hide a change that this frame must still show, and
 * that event goes back to `queue_` for the next. Live systems form a chain through `previous_`,
 * headed by `g_current`.
 */
#include "engine/input/InputSystem.h"

#include <algorithm>
#include <string>

#include "engine/Exceptions.h"

namespace engine {
namespace {
InputSystem* g_current = nullptr;
constexpr std::size_t kReservedEvents = 64;
constexpr std::size_t kReservedTouches = 10;
}  // namespace

InputSystem::InputSystem() {
  queue_.reserve(kReservedEvents);
  applying_.reserve(kReservedEvents);
  deferredFingers_.reserve(kReservedTouches);
  touches_.reserve(kReservedTouches);
  previous_ = g_current;
  g_current = this;
}

InputSystem::~InputSystem() {
  // Systems may be destroyed out of creation order: unlink this one wherever it sits.
  if (g_current == this) {
    g_current = previous_;
    return;
  }
  // Relinks the system created after this one, so that its own destruction later doesn't bring
  // back a dead pointer: with A, B, C alive and B destroyed, C then points to A.
  for (InputSystem* s = g_current; s; s = s->previous_)
    if (s->previous_ == this) {
      s->previous_ = previous_;
      break;
    }
}

InputSystem& InputSystem::Current() {
  if (!g_current) throw InvalidOperationException("no input system is running");
  return *g_current;
}

bool InputSystem::HasCurrent() { return g_current != nullptr; }

void InputSystem::PushTouch(int fingerId, TouchPhase phase, float x, float y) {
  queue_.push_back({RawKind::Touch, false, phase, Key::None, fingerId, {x, y}});
}

void InputSystem::PushMouseButton(bool down, float x, float y) {
  queue_.push_back({RawKind::MouseButton, down, TouchPhase::Began, Key::None, 0, {x, y}});
}

void InputSystem::PushMouseMove(float x, float y) {
  queue_.push_back({RawKind::MouseMove, false, TouchPhase::Began, Key::None, 0, {x, y}});
}

void InputSystem::PushKey(Key key, bool down) {
  queue_.push_back({RawKind::Key, down, TouchPhase::Began, key, 0, {0, 0}});
}

const Touch& InputSystem::GetTouch(int index) const {
  if (index < 0 || index >= touchCount())
    throw ArgumentOutOfRangeException("touch index " + std::to_string(index) + " outside the " +
                                      std::to_string(touchCount()) + " touches of this frame");
  return touches_[static_cast<std::size_t>(index)];
}

bool InputSystem::Flag(const KeyFlags& flags, Key key) {
  auto i = static_cast<std::size_t>(key);
  return key != Key::None && i < flags.size() && flags[i];
}

void InputSystem::BeginFrame() {
  // Touches that ended stayed in the list for one frame so that they could be seen; they go before
  // new events apply, which lets the same finger begin again now.
  std::erase_if(touches_, [](const Touch& t) {
    return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
  });
  for (Touch& t : touches_) t.phase = TouchPhase::Stationary;
  mouseDownThisFrame_ = mouseUpThisFrame_ = false;
  keyDown_.fill(false);
  keyUp_.fill(false);

  // Events that must wait go back to the queue, in order, before anything
  // pushed later; once one source waits, its later events wait too.
  applying_.swap(queue_);
  queue_.clear();
  deferredFingers_.clear();
  bool mouseWaits = false;
  KeyFlags keyWaits{};
  // Waiting events go to `queue_` while the loop reads `applying_`, so the push can't disturb the
  // iteration. Press, release, press queued together take three frames: the press applies, the
  // release waits and holds back the second press; next frame the release applies and that press
  // waits once more.
  for (const RawEvent& e : applying_) {
    bool applied = true;
    switch (e.kind) {
      case RawKind::Touch: {
        bool waits =
            std::find(deferredFingers_.begin(), deferredFingers_.end(), e.fingerId) != deferredFingers_.end();
        applied = !waits && ApplyTouch(e);
        if (!applied && !waits) deferredFingers_.push_back(e.fingerId);
        break;
      }
      case RawKind::MouseButton:
        applied = !mouseWaits && ApplyMouseButton(e);
        mouseWaits = !applied;
        break;
      case RawKind::MouseMove:
        // A move behind a waiting release waits too, or the pointer would run ahead of the point
        // where the button comes up.
        applied = !mouseWaits;
        if (applied) mousePosition_ = e.position;
        break;
      case RawKind::Key: {
        auto k = static_cast<std::size_t>(e.key);
        if (e.key == Key::None || k >= keyWaits.size()) break;  // not a key: dropped
        applied = !keyWaits[k] && ApplyKey(e);
        keyWaits[k] = !applied;
        break;
      }
    }
    if (!applied) queue_.push_back(e);
  }
  applying_.clear();
  Report();
}

// Returning true means the event is done with, which includes dropping it: an unknown finger
// without `Began` ends here.
bool InputSystem::ApplyTouch(const RawEvent& e) {
  auto it = std::find_if(touches_.begin(), touches_.end(),
                         [&](const Touch& t) { return t.fingerId == e.fingerId; });
  if (it == touches_.end()) {
    if (e.phase == TouchPhase::Began) touches_.push_back({e.fingerId, e.position, TouchPhase::Began});
    return true;
  }
  Touch& t = *it;
  bool endedNow = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
  switch (e.phase) {
    case TouchPhase::Began:
      if (endedNow) return false;  // the same finger again: its new touch starts next frame
      // A second start without an end: the platform lost the end; keep one stroke.
      t.position = e.position;
      // A touch that began this frame stays `Began`, even when it moved since, so that its first
      // report isn't lost.
      if (t.phase != TouchPhase::Began) t.phase = TouchPhase::Moved;
      return true;
    case TouchPhase::Moved:
    case TouchPhase::Stationary:
      if (endedNow) return false;
      t.position = e.position;
      if (e.phase == TouchPhase::Moved && t.phase != TouchPhase::Began) t.phase = TouchPhase::Moved;
      return true;
    case TouchPhase::Ended:
    case TouchPhase::Canceled:
      if (endedNow) return true;                       // already ending this frame
      // The end keeps its own position in the queue: began at (10, 20) and ended at (12, 25) in
      // one batch shows (10, 20) now and (12, 25) next frame.
      if (t.phase == TouchPhase::Began) return false;  // began this frame: it ends next frame
      t.position = e.position;
      t.phase = e.phase;
      return true;
  }
  return true;
}

// A down after an up, or an up after a down, waits for the next frame. A repeated down or a stray
// up changes no button state but still moves the pointer.
bool InputSystem::ApplyMouseButton(const RawEvent& e) {
  if (e.down) {
    if (mouseUpThisFrame_) return false;
    mousePosition_ = e.position;
    if (!mouseHeld_) mouseHeld_ = mouseDownThisFrame_ = true;
    return true;
  }
  if (mouseDownThisFrame_) return false;
  mousePosition_ = e.position;
  if (mouseHeld_) {
    mouseHeld_ = false;
    mouseUpThisFrame_ = true;
  }
  return true;
}

bool InputSystem::ApplyKey(const RawEvent& e) {
  auto k = static_cast<std::size_t>(e.key);
  if (e.down) {
    if (keyUp_[k]) return false;
    if (!keyHeld_[k]) keyHeld_[k] = keyDown_[k] = true;
    return true;
  }
  if (keyDown_[k]) return false;
  if (keyHeld_[k]) {
    keyHeld_[k] = false;
    keyUp_[k] = true;
  }
  return true;
}

void InputSystem::Report() {
  // A handler may push events (a replay, a synthetic press): they land in
  // the queue for the next frame, so the touch list stays as it is here.
  for (std::size_t i = 0; i < touches_.size(); ++i) {
    Touch t = touches_[i];
    rx::Subject<Touch>* subject = t.phase == TouchPhase::Began   ? &touchBegan_
                                  : t.phase == TouchPhase::Ended ? &touchEnded_
                                                                 : &touchHeld_;
    Runtime::Guard(nullptr, "input report", [&] { subject->OnNext(t); });
  }
  if (!touches_.empty()) return;
  // The order matters: the button is also held in the frame it goes down, so the press must be
  // tested before the hold.
  rx::Subject<Vector2>* subject = mouseDownThisFrame_ ? &leftPressed_
                                  : mouseUpThisFrame_ ? &leftReleased_
                                  : mouseHeld_        ? &leftHeld_
                                                      : nullptr;
  if (!subject) return;
  Vector2 p = mousePosition_;
  Runtime::Guard(nullptr, "input report", [&] { subject->OnNext(p); });
}

}  // namespace engine

#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "engine/input/IPointerOverUI.h"
#include "engine/input/Key.h"
#include "engine/input/Touch.h"
#include "engine/loop/Runtime.h"
#include "engine/math/Math.h"
#include "engine/rx/Subject.h"

namespace engine {

/// The platform's touch, mouse and key input, one frame at a time.
///
/// The window (or a replay) pushes raw events as they come; `BeginFrame`
/// turns the events queued since the last frame into this frame's state and
/// then delivers the frame's reports. A finger, the left button or a key
/// changes state at most once per frame: a press and its release queued for
/// the same frame are reported in two frames, so a quick tap is never lost.
///
/// Reports, in this order each frame: every current touch, in the order the
/// touches began, as began (its first frame), ended (its last frame) or held
/// (every other frame: moved, stationary or canceled; a canceled touch has
/// no ended report). Only in frames without any touch, the left button:
/// pressed in the frame it goes down, released in the frame it comes up,
/// held in every frame between; never two of them in one frame.
///
/// Screen points are pixels, (0, 0) at the bottom left, y up. Main thread
/// only. A report handler's exception is logged and the frame goes on.
class InputSystem final : public IEngineSystem {
 public:
  /// Becomes the current input system until it is destroyed.
  InputSystem();
  ~InputSystem() override;
  InputSystem(const InputSystem&) = delete;
  InputSystem& operator=(const InputSystem&) = delete;

  /// The input system created last and still alive; throws
  /// InvalidOperationException when there is none.
  static InputSystem& Current();
  static bool HasCurrent();

  /// Raw events, applied at the next `BeginFrame`.
  /// A touch event: `Began` starts finger `fingerId`, `Moved` and
  /// `Stationary` update its position, `Ended` and `Canceled` end it.
  /// Events of a finger that is not down (other than `Began`) are dropped.
  void PushTouch(int fingerId, TouchPhase phase, float x, float y);
  /// The left mouse button went down or up at (x, y).
  void PushMouseButton(bool down, float x, float y);
  /// The mouse pointer moved to (x, y).
  void PushMouseMove(float x, float y);
  /// A key went down or up; auto-repeats of a held key are ignored.
  void PushKey(Key key, bool down);

  /// Applies the queued events, then delivers this frame's reports.
  void BeginFrame() override;

  /// Touches of this frame, in the order they began.
  int touchCount() const { return static_cast<int>(touches_.size()); }
  /// Throws ArgumentOutOfRangeException for an index outside [0, touchCount).
  const Touch& GetTouch(int index) const;

  /// The left button went down this frame.
  bool GetMouseButtonDown() const { return mouseDownThisFrame_; }
  /// The left button is down.
  bool GetMouseButton() const { return mouseHeld_; }
  /// The left button came up this frame.
  bool GetMouseButtonUp() const { return mouseUpThisFrame_; }
  /// The pointer position of this frame.
  Vector2 mousePosition() const { return mousePosition_; }

  /// The key went down this frame.
  bool GetKeyDown(Key key) const { return Flag(keyDown_, key); }
  /// The key is down.
  bool GetKey(Key key) const { return Flag(keyHeld_, key); }
  /// The key came up this frame.
  bool GetKeyUp(Key key) const { return Flag(keyUp_, key); }

  /// Reports of touches: each delivered once per touch and frame.
  rx::Observable<Touch> OnTouchBegan() const { return touchBegan_.AsObservable(); }
  rx::Observable<Touch> OnTouchHeld() const { return touchHeld_.AsObservable(); }
  rx::Observable<Touch> OnTouchEnded() const { return touchEnded_.AsObservable(); }
  /// Reports of the left button with the pointer position, in frames without touches.
  rx::Observable<Vector2> OnLeftButtonPressed() const { return leftPressed_.AsObservable(); }
  rx::Observable<Vector2> OnLeftButtonHeld() const { return leftHeld_.AsObservable(); }
  rx::Observable<Vector2> OnLeftButtonReleased() const { return leftReleased_.AsObservable(); }

  /// Sets who decides what lies over the interface; null (the default)
  /// means nothing does. The object must outlive its registration.
  void SetPointerOverUI(const IPointerOverUI* ui) { pointerOverUI_ = ui; }
  /// Whether `screen` lies over an interface element; false without a
  /// registered answer.
  bool IsPointerOverUI(Vector2 screen) const {
    return pointerOverUI_ && pointerOverUI_->IsPointerOverUI(screen);
  }

 private:
  enum class RawKind : std::uint8_t { Touch, MouseButton, MouseMove, Key };
  struct RawEvent {
    RawKind kind;
    bool down;
    TouchPhase phase;
    Key key;
    int fingerId;
    Vector2 position;
  };
  using KeyFlags = std::array<bool, static_cast<std::size_t>(Key::Count)>;

  static bool Flag(const KeyFlags& flags, Key key);
  /// Applies one event to this frame; false when it must wait for the next.
  bool ApplyTouch(const RawEvent& e);
  bool ApplyMouseButton(const RawEvent& e);
  bool ApplyKey(const RawEvent& e);
  void Report();

  std::vector<RawEvent> queue_;
  std::vector<RawEvent> applying_;
  std::vector<int> deferredFingers_;
  std::vector<Touch> touches_;
  bool mouseHeld_ = false, mouseDownThisFrame_ = false, mouseUpThisFrame_ = false;
  Vector2 mousePosition_{0, 0};
  KeyFlags keyHeld_{}, keyDown_{}, keyUp_{};

  rx::Subject<Touch> touchBegan_, touchHeld_, touchEnded_;
  rx::Subject<Vector2> leftPressed_, leftHeld_, leftReleased_;
  const IPointerOverUI* pointerOverUI_ = nullptr;
  InputSystem* previous_ = nullptr;
};

}  // namespace engine

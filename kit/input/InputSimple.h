#pragma once
#include <array>

#include "engine/input/InputSystem.h"
#include "engine/rx/Disposable.h"
#include "engine/rx/Subject.h"
#include "kit/input/IClear.h"
#include "kit/input/IInputSimple.h"

namespace Quenvar::SDK {

/// Turns the input system's touch and left-button reports into touch
/// samples: Start at a press, Move every held frame (a canceled touch keeps
/// sending Move and never End), End at a release. One over-interface flag,
/// decided at each press (of any finger or the button), is carried by the
/// samples until the next press.
class InputSimple final : public IInputSimple, public ::Quenvar::Sdk::Common::IClear {
 public:
  /// Attaches to the current input system (`engine::InputSystem::Current()`).
  InputSimple();
  /// Attaches its six report handlers to `gestures`.
  explicit InputSimple(engine::InputSystem& gestures);
  /// Detaches, as `Clear` does.
  ~InputSimple() override;
  InputSimple(const InputSimple&) = delete;
  InputSimple& operator=(const InputSimple&) = delete;

  engine::rx::Observable<QvTouchState> Observable() override;
  void Reset() override;
  void Push(QvTouchState state) override;
  bool ListenToInput() const override { return _listenToInput; }
  void ListenToInput(bool listen) override { _listenToInput = listen; }
  /// Detaches the six report handlers; `Push` and `Reset` still publish.
  void Clear() override;

 private:
  void OnPress(engine::Vector2 position);
  void OnHeld(engine::Vector2 position);
  void OnRelease(engine::Vector2 position);

  engine::InputSystem& _gestures;
  engine::rx::Subject<QvTouchState> _subject;
  bool _isTouchUI = false;
  bool _listenToInput = true;
  std::array<engine::rx::Disposable, 6> _handlers;
};

}  // namespace Quenvar::SDK

#pragma once
#include <array>

#include "engine/input/InputSystem.h"
#include "engine/rx/BehaviorSubject.h"
#include "engine/rx/Disposable.h"
#include "kit/input/IClear.h"
#include "kit/input/IInputSlide.h"

namespace Quenvar::SDK {

/// Reads the press, held and release reports as horizontal slides: a press
/// publishes {0, false, 0}, a held frame the offset from the press point and
/// the change since the previous sample, a release {0, true, 0}. Vertical
/// movement counts for nothing; the interface is never tested.
class InputSlide final : public IInputSlide, public ::Quenvar::Sdk::Common::IClear {
 public:
  /// Attaches to the current input system (`engine::InputSystem::Current()`).
  InputSlide();
  /// Attaches its six report handlers to `gestures`.
  explicit InputSlide(engine::InputSystem& gestures);
  /// Detaches, as `Clear` does.
  ~InputSlide() override;
  InputSlide(const InputSlide&) = delete;
  InputSlide& operator=(const InputSlide&) = delete;

  engine::rx::Observable<InputSlideState> GetObservable() override;
  /// Detaches the six report handlers; the stream stays open.
  void Clear() override;

 private:
  void OnPress(engine::Vector2 position);
  void OnHeld(engine::Vector2 position);
  void OnRelease(engine::Vector2 position);

  engine::rx::BehaviorSubject<InputSlideState> _subject{InputSlideState::ReleasePosition(0, 0)};
  engine::Vector2 _startPosition{0, 0};
  engine::Vector2 _deltaPosition{0, 0};
  std::array<engine::rx::Disposable, 6> _handlers;
};

}  // namespace Quenvar::SDK

#pragma once
#include <memory>

#include "engine/input/SwipeGesture.h"
#include "engine/rx/BehaviorSubject.h"
#include "engine/rx/Disposable.h"
#include "kit/input/IControlActive.h"
#include "kit/input/IControlSwipe.h"

namespace Quenvar::Sdk::Control {

/// Republishes finished swipes while active.
class ControlSwipe final : public IControlSwipe, public IControlActive {
 public:
  /// Hears the swipes of its own `engine::SwipeGesture` over the current
  /// input system (`engine::InputSystem::Current()`).
  ControlSwipe();
  /// Hears the swipes of `gestures`, which must outlive it.
  explicit ControlSwipe(engine::SwipeGesture& gestures);
  /// Detaches its handler.
  ~ControlSwipe() override;
  ControlSwipe(const ControlSwipe&) = delete;
  ControlSwipe& operator=(const ControlSwipe&) = delete;

  engine::rx::Observable<Swipe> Observable() override { return _subject.AsObservable(); }
  void SetControlActive(bool active) override { _isActive = active; }

 private:
  void Attach(engine::SwipeGesture& gestures);

  std::unique_ptr<engine::SwipeGesture> _ownGestures;
  engine::rx::BehaviorSubject<Swipe> _subject{Swipe::Empty()};
  bool _isActive = true;
  engine::rx::Disposable _handler;
};

}  // namespace Quenvar::Sdk::Control

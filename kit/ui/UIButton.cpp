#include "kit/ui/UIButton.h"

#include "engine/Exceptions.h"
#include "engine/rx/Observables.h"
#include "engine/scene/AddTo.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Button.h"

namespace Quenvar::SDK {

void UIButton::Start() {
  _clickCount = 0;
  auto& button = GetRequiredComponent<engine::ui::Button>();
  // Tied to the object: a click still delayed when it is destroyed never lands.
  // The handle covers this component destroyed alone, its object still alive.
  engine::AddTo(button.onClick().Delay(delaySec).Subscribe(
                    [self = engine::Handle<UIButton>(*this)](const engine::rx::Unit&) {
                      if (UIButton* b = self.get()) b->HandleClick();
                    }),
                *this);
  gameObject().OnDestroyed([reset = _throttleReset] { reset->Dispose(); });
}

void UIButton::HandleClick() {
  switch (state) {
    case State::Active:
      OnClick();
      break;
    case State::Throttle:
      if (_clickCount <= 0) {
        OnClick();
        // A handle: the button alone may be destroyed before the timer fires.
        *_throttleReset = engine::rx::Observables::Timer(5.0).Subscribe(
            [self = engine::Handle<UIButton>(*this)](const engine::rx::Unit&) {
              if (UIButton* b = self.get()) b->_clickCount = 0;
            });
      }
      break;
    case State::Disable:
      break;
    default:
      throw engine::ArgumentOutOfRangeException("Specified argument was out of the range of valid values.");
  }
  ++_clickCount;
}

}  // namespace Quenvar::SDK

#include "kit/ui/UIButton.h"

#include "engine/Exceptions.h"
#include "engine/rx/Observables.h"
#include "engine/scene/AddTo.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"

namespace Quenvar::SDK {

void UIButton::Start() {
  _clickCount = 0;
  auto& button = GetRequiredComponent<engine::ui::Button>();
  // Tied to the object: a click still delayed when it is destroyed never lands.
  engine::AddTo(button.onClick().Delay(delaySec).Subscribe([this](const engine::rx::Unit&) { HandleClick(); }),
                *this);
}

void UIButton::HandleClick() {
  switch (state) {
    case State::Active:
      OnClick();
      break;
    case State::Throttle:
      if (_clickCount <= 0) {
        OnClick();
        engine::AddTo(engine::rx::Observables::Timer(5.0).Subscribe([this](const engine::rx::Unit&) { _clickCount = 0; }),
                      *this);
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

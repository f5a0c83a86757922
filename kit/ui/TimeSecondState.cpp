#include "kit/ui/TimeSecondState.h"

#include "engine/time/Time.h"

namespace Quenvar::SDK {

void TimeSecondState::Tick() {
  if (_isPause) return;
  _time -= engine::Time::deltaTime();
  if (_time > 0) return;
  _time += 1;
  if (Value() > 0) Value(Value() - 1);
}

}  // namespace Quenvar::SDK

/*
 * Compares the field with the last value applied and writes the engine's scale only on a
 * difference, after one unconditional write at start.
 */
#include "services/capture/AdTimeScale.h"

#include "engine/time/Time.h"

namespace Quenvar::Sdk {

void AdTimeScale::Start() { Apply(); }

void AdTimeScale::Update() {
  if (timeScale != _currentTimeScale) Apply();
}

void AdTimeScale::Apply() {
  engine::Time::setTimeScale(timeScale);
  _currentTimeScale = timeScale;
}

}  // namespace Quenvar::Sdk

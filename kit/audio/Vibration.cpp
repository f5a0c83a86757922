#include "kit/audio/Vibration.h"

#include "engine/Exceptions.h"

namespace Quenvar::Game {

void Vibration::TransientHaptic(float, float) {
  throw engine::NotImplementedException("The method or operation is not implemented.");
}

void Vibration::Play(engine::HapticPattern pattern) const {
  if (_isActive) engine::Haptics::Play(pattern);
}

}  // namespace Quenvar::Game

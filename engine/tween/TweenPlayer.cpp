/*
 * Advances a playhead by scaled frame time and writes the interpolated track values to the
 * transform.
 */
#include "engine/tween/TweenPlayer.h"

#include <cmath>

#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace engine {

void TweenPlayer::OnEnable() {
  if (sampleOnCreation) Sample(normalizedTime);
}

void TweenPlayer::Update() {
  if (duration <= 0) {
    normalizedTime = 1;
  } else {
    normalizedTime += Time::deltaTime() / duration;
    // Keeps only the fraction, so 1.25 becomes 0.25; without `loop` the value grows past 1 and
    // Sample clamps it.
    if (loop) normalizedTime -= std::floor(normalizedTime);
  }
  Sample(normalizedTime);
}

void TweenPlayer::Sample(float t) {
  t = math::Clamp01(t);
  Transform& tr = transform();
  // Tracks apply in order, so the last one for a property wins.
  for (const Track& k : tracks) {
    Vector3 v = k.from + (k.to - k.from) * t;
    switch (k.property) {
      case Property::LocalPosition: tr.setLocalPosition(v); break;
      case Property::LocalScale: tr.setLocalScale(v); break;
      case Property::LocalEuler: tr.setLocalRotation(math::Euler(v)); break;
    }
  }
}

}  // namespace engine

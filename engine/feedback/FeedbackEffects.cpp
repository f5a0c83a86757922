/*
 * Runs two effects off a clock that is negative while idle. Play zeroes it, Update writes a pose
 * computed from the stored rest value, and finishing or being disabled restores that value.
 */
#include "engine/feedback/FeedbackEffects.h"

#include <cmath>

#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace engine {

namespace {
/// Eases out past 1 and back (the usual "back" curve).
float OutBack(float p) {
  constexpr float c1 = 1.70158f, c3 = c1 + 1;
  const float q = p - 1;
  // Gives 0 at p = 0 and 1 at p = 1, peaking at about 1.1 near p = 0.58.
  return 1 + c3 * q * q * q + c1 * q * q;
}
}  // namespace

void FeedbackScalePop::Play() {
  // Captured once, since a replay mid-pop would read the already scaled value as rest.
  if (!hasRest_) rest_ = transform().localScale();
  hasRest_ = true;
  time_ = 0;
  transform().setLocalScale(rest_ * from);
}

void FeedbackScalePop::Update() {
  if (time_ < 0) return;
  time_ += Time::deltaTime();
  if (time_ >= duration) {
    time_ = -1;
    transform().setLocalScale(rest_);
    return;
  }
  transform().setLocalScale(rest_ * (from + (1 - from) * OutBack(time_ / duration)));
}

void FeedbackScalePop::OnDisable() {
  if (time_ < 0) return;
  time_ = -1;
  transform().setLocalScale(rest_);
}

void FeedbackShake::Play() {
  if (!hasRest_) rest_ = transform().localPosition();
  hasRest_ = true;
  time_ = 0;
}

void FeedbackShake::Update() {
  if (time_ < 0) return;
  time_ += Time::deltaTime();
  if (time_ >= duration) {
    time_ = -1;
    transform().setLocalPosition(rest_);
    return;
  }
  // The second factor fades linearly to 0, so the end brings no jump.
  const float swing = std::sin(2 * 3.14159265f * frequency * time_) * (1 - time_ / duration);
  transform().setLocalPosition(rest_ + Vector3(amplitude * swing, 0, 0));
}

void FeedbackShake::OnDisable() {
  if (time_ < 0) return;
  time_ = -1;
  transform().setLocalPosition(rest_);
}

}  // namespace engine

/*
 * Adds up short, fading sine shakes from a shared list of enabled sources, which a rig reads once
 * per frame.
 */
#include "engine/vcam/ImpulseSource.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/FieldVisitor.h"
#include "engine/time/Time.h"

namespace engine {

void ImpulseSource::Visit(FieldVisitor& v) {
  Field(v, "velocity", velocity);
  Field(v, "duration", duration);
  Field(v, "frequency", frequency);
}

void ImpulseSource::OnEnable() {
  // A source listed twice would count its shake twice in TotalDisplacement.
  if (std::find(sources_.begin(), sources_.end(), this) == sources_.end()) sources_.push_back(this);
}

void ImpulseSource::OnDisable() { std::erase(sources_, this); }

void ImpulseSource::GenerateImpulse(float force) {
  double now = Time::time();
  // Finished impulses go first, so the list stays as short as the shakes in flight.
  std::erase_if(impulses_, [&](const Impulse& i) { return now - i.start >= duration; });
  impulses_.push_back({now, force});
}

Vector3 ImpulseSource::DisplacementAt(double time) const {
  Vector3 total{0, 0, 0};
  if (duration <= 0.f) return total;
  for (const Impulse& i : impulses_) {
    double t = time - i.start;
    if (t < 0 || t >= duration) continue;
    // With the default fields and force 1, at t = 0.05 the wave is sin(1.5π) = -1 and the envelope
    // 0.75, so the shake is 0.75 units up.
    auto wave = static_cast<float>(std::sin(2.0 * math::kPi * frequency * t));
    auto envelope = static_cast<float>(1.0 - t / duration);
    total += velocity * (i.force * wave * envelope);
  }
  return total;
}

Vector3 ImpulseSource::TotalDisplacement(double time) {
  Vector3 total{0, 0, 0};
  // Disabled sources keep their impulses but have left the list, so they add nothing.
  for (const ImpulseSource* s : sources_) total += s->DisplacementAt(time);
  return total;
}

}  // namespace engine

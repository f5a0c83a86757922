/*
 * Simulates particles once per frame: LateUpdate passes the frame time to Simulate, which ages and
 * moves the live ones, then walks the emission cycle and calls Emit for the new ones. Play, Stop
 * and Clear only change flags, timers and the particle list; the next Simulate acts on them.
 * Random draws come from one per-system state seeded in Awake, so the order of the draws is part
 * of what makes runs repeat.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/FieldVisitor.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace engine {

namespace {

// A zero-length cycle would never end the emission loop.
constexpr float kMinDuration = 0.01f;

Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// Walks depth first through the object and its descendants, and calls f on every live system of
// each object, not just the first.
template <class F>
void VisitSystems(GameObject& go, F& f) {
  for (const auto& c : go.components())
    if (c->IsAlive())
      if (auto* ps = dynamic_cast<ParticleSystem*>(c.get())) f(*ps);
  for (Transform* child : go.transform().children()) VisitSystems(child->gameObject(), f);
}

}  // namespace

void ParticleSystem::MainModule::Visit(FieldVisitor& v) {
  Field(v, "duration", duration, 0.f, 3600.f);
  Field(v, "loop", loop);
  Field(v, "startLifetime", startLifetime);
  Field(v, "startSpeed", startSpeed);
  Field(v, "startSize", startSize);
  Field(v, "startColor", startColor);
  Field(v, "gravity", gravity);
  Field(v, "maxParticles", maxParticles, 0, 1000);
}

void ParticleSystem::Burst::Visit(FieldVisitor& v) {
  Field(v, "time", time, 0.f, 3600.f);
  Field(v, "count", count, 0, 1000);
}

void ParticleSystem::EmissionModule::Visit(FieldVisitor& v) {
  Field(v, "rateOverTime", rateOverTime, 0.f, 1000.f);
  Field(v, "bursts", bursts, 64);
}

void ParticleSystem::ShapeModule::Visit(FieldVisitor& v) {
  Field(v, "radius", radius);
  Field(v, "angle", angle);
}

void ParticleSystem::ColorOverLifetimeModule::Visit(FieldVisitor& v) {
  Field(v, "start", start);
  Field(v, "end", end);
}

void ParticleSystem::SizeOverLifetimeModule::Visit(FieldVisitor& v) {
  Field(v, "start", start);
  Field(v, "end", end);
}

void ParticleSystem::Visit(FieldVisitor& v) {
  Field(v, "main", main);
  Field(v, "emission", emission);
  Field(v, "shape", shape);
  Field(v, "colorOverLifetime", colorOverLifetime);
  Field(v, "sizeOverLifetime", sizeOverLifetime);
  Field(v, "randomSeed", randomSeed);
}

// With children, the walk starts at this object, so other systems beside this one are affected
// too.
template <class F>
void ParticleSystem::ForEachSystem(bool withChildren, F&& f) {
  if (withChildren)
    VisitSystems(gameObject(), f);
  else
    f(*this);
}

void ParticleSystem::Play(bool withChildren) {
  ForEachSystem(withChildren, [](ParticleSystem& s) {
    s.playing_ = true;
    s.emitting_ = true;
    // Zeroing the carry along with the time stops a leftover fraction of a particle from shifting
    // the new cycle's emission.
    s.time_ = 0.f;
    s.rateCarry_ = 0.f;
  });
}

void ParticleSystem::Stop(bool withChildren, bool clear) {
  ForEachSystem(withChildren, [clear](ParticleSystem& s) {
    // Simulate does not test playing_ before moving particles, which is how those left after a
    // stop live out their time.
    s.playing_ = false;
    s.emitting_ = false;
    if (clear) s.particles_.clear();
  });
}

void ParticleSystem::Clear(bool withChildren) {
  ForEachSystem(withChildren, [](ParticleSystem& s) {
    s.particles_.clear();
    if (!s.emitting_) s.playing_ = false;
  });
}

void ParticleSystem::Awake() {
  // xorshift has no zero state.
  random_ = randomSeed != 0 ? static_cast<std::uint32_t>(randomSeed) : 0x9E3779B9u;
  particles_.reserve(static_cast<std::size_t>(std::max(main.maxParticles, 0)));
}

void ParticleSystem::LateUpdate() { Simulate(Time::deltaTime()); }

// The shift keeps 24 bits, which a float holds exactly, and 16777216 is 2^24, so the result is in
// [0, 1) and cannot round up to 1.
float ParticleSystem::Random01() {
  random_ ^= random_ << 13;
  random_ ^= random_ >> 17;
  random_ ^= random_ << 5;
  return static_cast<float>(random_ >> 8) * (1.f / 16777216.f);
}

void ParticleSystem::Refresh(Particle& p) const {
  // A lifetime of zero or less counts as the end of life, avoiding a division by zero. At age 0.5
  // of 2, t is 0.25; a start size of 2 with multipliers 1 to 0 then gives 1.5.
  float t = p.lifetime > 0.f ? math::Clamp01(p.age / p.lifetime) : 1.f;
  p.color = Multiply(p.startColor, math::Lerp(colorOverLifetime.start, colorOverLifetime.end, t));
  p.size = p.startSize * math::Lerp(sizeOverLifetime.start, sizeOverLifetime.end, t);
}

void ParticleSystem::Emit(int count) {
  const std::size_t cap = static_cast<std::size_t>(std::max(main.maxParticles, 0));
  if (count <= 0 || particles_.size() >= cap) return;
  const Transform& tr = transform();
  const Vector3 origin = tr.position();
  const Quaternion rotation = tr.rotation();
  // Equal steps in cosine cover equal areas of a sphere, so drawing the cosine evenly avoids
  // crowding at the axis. An angle of 0 gives cosMax 1 and one direction; 90 gives 0, a
  // hemisphere.
  const float cosMax = std::cos(math::Clamp(shape.angle, 0.f, 180.f) * math::kDeg2Rad);
  for (int i = 0; i < count && particles_.size() < cap; ++i) {
    // Uniform over the cap of directions around +z.
    float cosTheta = cosMax + (1.f - cosMax) * Random01();
    float sinTheta = std::sqrt(std::max(0.f, 1.f - cosTheta * cosTheta));
    float phi = 2.f * math::kPi * Random01();
    Vector3 direction(sinTheta * std::cos(phi), sinTheta * std::sin(phi), cosTheta);
    Vector3 offset(0, 0, 0);
    if (shape.radius > 0.f) {
      float z = 2.f * Random01() - 1.f;
      float r = std::sqrt(std::max(0.f, 1.f - z * z));
      float a = 2.f * math::kPi * Random01();
      // The cube root offsets volume growing with the cube of the radius; without it particles
      // would bunch at the centre.
      offset = Vector3(r * std::cos(a), r * std::sin(a), z) * (shape.radius * std::cbrt(Random01()));
    }
    Particle p;
    p.position = origin + rotation * offset;
    p.velocity = rotation * direction * Range(main.startSpeed);
    p.lifetime = Range(main.startLifetime);
    p.startColor = main.startColor;
    p.startSize = Range(main.startSize);
    // New particles miss this frame's ageing pass, so their colour and size must be filled in here
    // before they are drawn.
    Refresh(p);
    particles_.push_back(p);
  }
}

void ParticleSystem::Simulate(float dt) {
  if (dt <= 0.f) return;
  // Age and move the live particles; the dead leave, the rest keep their order.
  std::size_t kept = 0;
  for (std::size_t i = 0; i < particles_.size(); ++i) {
    Particle& p = particles_[i];
    p.age += dt;
    // Survivors are copied down over the dead in one pass, which keeps them oldest first.
    if (p.age >= p.lifetime) continue;
    // Velocity is updated before position, so gravity already affects this frame's movement.
    p.velocity += main.gravity * dt;
    p.position += p.velocity * dt;
    Refresh(p);
    if (kept != i) particles_[kept] = p;
    ++kept;
  }
  particles_.resize(kept);

  const float duration = std::max(main.duration, kMinDuration);
  float remaining = dt;
  // Each turn handles one slice of a cycle, so a long frame can span several. With duration 1,
  // time_ 0.9 and dt 0.3, a looping system runs [0.9, 1) and then [0, 0.2).
  while (emitting_ && remaining > 0.f) {
    const bool cycleEnds = duration - time_ <= remaining;
    const float end = cycleEnds ? duration : time_ + remaining;
    // Bursts fire in the half-open slice [time_, end), so each fires once per cycle.
    int count = 0;
    for (const Burst& b : emission.bursts)
      if (b.time >= time_ && b.time < end) count += std::max(b.count, 0);
    // Fractions carry over between frames: at 10 per second, slices of 0.04 s add 0.4 each, so the
    // third reaches 1.2, emits one and keeps 0.2.
    rateCarry_ += std::max(emission.rateOverTime, 0.f) * (end - time_);
    const int fromRate = static_cast<int>(std::floor(rateCarry_));
    rateCarry_ -= static_cast<float>(fromRate);
    // Particles over the cap are dropped, not postponed, since the carry has already been reduced.
    Emit(count + fromRate);
    // Set rather than subtracted to the end of the frame, so rounding cannot leave a sliver.
    remaining = cycleEnds ? remaining - (end - time_) : 0.f;
    time_ = end;
    if (cycleEnds) {
      if (main.loop) {
        time_ = 0.f;
      } else {
        emitting_ = false;
      }
    }
  }
  if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
}

}  // namespace engine

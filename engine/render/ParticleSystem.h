#pragma once
#include <cstdint>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace engine {

/// One live particle, in world space.
struct Particle {
  Vector3 position{0, 0, 0};
  /// World units per second.
  Vector3 velocity{0, 0, 0};
  /// Seconds since it was emitted, and how long it lives.
  float age = 0.f;
  float lifetime = 1.f;
  /// The colour and size it was emitted with.
  Color startColor = Color::White();
  float startSize = 1.f;
  /// This frame's colour and size (start values times the over-life curves).
  Color color = Color::White();
  float size = 1.f;
};

/// A small particle emitter simulated on the engine clock (`Time::deltaTime`,
/// so the engine time scale slows it) in LateUpdate, while its object is
/// active. A playing system emits for `main.duration` seconds (again and
/// again when looping); each particle starts on the shape, moves at its start
/// speed under `main.gravity`, and blends its colour and size along its life.
/// Particles live in world space: moving the emitter does not move them. A
/// `ParticleSystemRenderer` on the same object draws them.
///
/// Only the emitter's settings are data; live particles and the play state
/// are never copied, so a copy of a playing system starts stopped and empty.
class ParticleSystem final : public Component {
 public:
  /// The main settings. Ranges are [min, max]; each particle draws its value
  /// uniformly in the range.
  struct MainModule {
    /// Seconds of one emission cycle.
    float duration = 1.f;
    /// Start a new cycle at the end of each one, until stopped.
    bool loop = false;
    Vector2 startLifetime{1, 1};
    Vector2 startSpeed{1, 1};
    Vector2 startSize{0.2f, 0.2f};
    Color startColor = Color::White();
    /// World-space acceleration, units per second squared.
    Vector3 gravity{0, 0, 0};
    /// Live particles beyond this are not emitted.
    std::int32_t maxParticles = 100;
    void Visit(FieldVisitor& v);
  };
  /// Particles emitted at `time` seconds into each cycle.
  struct Burst {
    float time = 0.f;
    std::int32_t count = 1;
    void Visit(FieldVisitor& v);
  };
  struct EmissionModule {
    /// Particles per second while emitting.
    float rateOverTime = 0.f;
    std::vector<Burst> bursts;
    void Visit(FieldVisitor& v);
  };
  /// Particles start inside a sphere of `radius` around the object and fly
  /// within `angle` degrees of its local +z (0: straight along it, 90: a
  /// hemisphere, 180: every direction).
  struct ShapeModule {
    float radius = 0.f;
    float angle = 25.f;
    void Visit(FieldVisitor& v);
  };
  /// Multipliers blended linearly from birth (`start`) to death (`end`).
  struct ColorOverLifetimeModule {
    Color start = Color::White();
    Color end = Color::White();
    void Visit(FieldVisitor& v);
  };
  struct SizeOverLifetimeModule {
    float start = 1.f;
    float end = 1.f;
    void Visit(FieldVisitor& v);
  };

  MainModule main;
  EmissionModule emission;
  ShapeModule shape;
  ColorOverLifetimeModule colorOverLifetime;
  SizeOverLifetimeModule sizeOverLifetime;
  /// Seed of the system's own random sequence (taken at Awake), so runs repeat.
  std::int32_t randomSeed = 1;

  /// Starts a new emission cycle from its beginning (a playing system starts
  /// over, so its bursts fire again); with `withChildren`, the same for every
  /// system below this object (inactive ones included). Live particles are
  /// kept. An inactive object starts simulating once it is active.
  void Play(bool withChildren = true);
  /// Stops emitting; live particles finish their lives unless `clear` also
  /// removes them.
  void Stop(bool withChildren = true, bool clear = false);
  /// Removes every live particle. A system still emitting goes on; one whose
  /// cycle is over stops playing, having nothing left to show.
  void Clear(bool withChildren = true);

  /// Playing: from `Play` until `Stop`, or until a finished cycle of a
  /// non-looping system has no particle left.
  bool isPlaying() const { return playing_; }
  /// Still emitting in the current cycle.
  bool isEmitting() const { return emitting_; }
  /// Seconds into the current cycle.
  float time() const { return time_; }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  /// The live particles, oldest first.
  const std::vector<Particle>& particles() const { return particles_; }

  void Awake() override;
  void LateUpdate() override;
  void Visit(FieldVisitor& v) override;

 private:
  template <class F>
  void ForEachSystem(bool withChildren, F&& f);
  void Simulate(float dt);
  void Emit(int count);
  void Refresh(Particle& p) const;
  float Random01();
  float Range(Vector2 r) { return r.x + (r.y - r.x) * Random01(); }

  std::vector<Particle> particles_;
  bool playing_ = false;
  bool emitting_ = false;
  float time_ = 0.f;
  float rateCarry_ = 0.f;
  std::uint32_t random_ = 1;
};

}  // namespace engine

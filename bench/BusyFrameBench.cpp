// The real game scene at its busiest: 300 insects walking to the nest and
// re-planned one per physics step, and 50 released walls pushing them back,
// on the stress world of bench/stress (laid over a copy of assets/). One whole
// frame without drawing, set up as the runner does it, against Box2D stepping
// the same bodies alone. Goal: under 2 ms a frame and at most twice the
// physics alone, `ratio` being a frame with a physics step against one step
// of Box2D; the numbers are reported, never checked.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "OverlaidAssets.h"
#include "core/signal/ISignal.h"
#include "engine/assets/Template.h"
#include "engine/inject/Container.h"
#include "engine/inject/IFactory.h"
#include "engine/loop/Runtime.h"
#include "engine/nav/Navigation.h"
#include "engine/nav/PathAgent.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/EdgeCollider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/queries/Collider.h"
#include "engine/queries/Physics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "game/bootstrap/GameTypes.h"
#include "game/flow/GameStatus.h"
#include "game/insects/Insects.h"
#include "game/spawning/SpawnLines.h"
#include "game/walls/DrawWallController.h"
#include "game/walls/DrawingZone.h"
#include "game/walls/Wall.h"

namespace {

using namespace Quenvar::Game;

constexpr int kInsects = 300;  // the stress schedule's entries
constexpr int kWalls = 50;
constexpr int kFrames = 3000;  // 50 s of play
constexpr int kSteps = 2500;
constexpr float kDt = 0.02f;
// Walls are made one every few frames, so that their lives end spread out
// and about as many walls are young as are old.
constexpr int kFramesBetweenWalls = 6;
constexpr int kUpkeepEvery = 25;    // frames between moving arrived insects back
constexpr int kSnapshotSteps = 50;  // raw steps before the raw world is put back

// Where insects count as arrived (the nest is at y = -18) or lost, and
// where they go back to: the band of the spawn lines.
constexpr float kArrivedBelow = -14.f;
constexpr float kLostX = 12.5f, kLostAbove = 26.f;
constexpr float kRestartX = 10.f, kRestartYMin = 17.f, kRestartYMax = 23.f;

// A stroke as a finger draws it: points about a unit apart, slightly bowed.
const std::array<engine::Vector2, 4> kStroke = {{{-1.8f, 0.f}, {-0.6f, 0.3f}, {0.6f, 0.3f}, {1.8f, 0.f}}};
// Five walls a row, ten rows between the fences of the stress world.
const std::array<float, 5> kWallColumns = {-9.6f, -4.8f, 0.f, 4.8f, 9.6f};
const std::array<float, 10> kWallRows = {-14.f, -11.f, -8.f, -2.f, 0.5f, 5.5f, 8.f, 13.5f, 16.f, 19.f};

engine::Vector2 WallSpot(int i) {
  return {kWallColumns[static_cast<std::size_t>(i) % kWallColumns.size()],
          kWallRows[static_cast<std::size_t>(i) / kWallColumns.size()]};
}

/// Counts the fixed steps the frame loop runs.
class StepCounter final : public engine::IEngineSystem {
 public:
  void FixedStep() override { ++steps; }
  std::int64_t steps = 0;
};

/// A small generator for restart spots, so runs repeat.
class Lcg {
 public:
  float Range(float lo, float hi) {
    state_ = state_ * 6364136223846793005ull + 1442695040888963407ull;
    return lo + (hi - lo) * static_cast<float>(state_ >> 40) / static_cast<float>(1ull << 24);
  }

 private:
  std::uint64_t state_ = 12345;
};

/// The game scene over a copy of assets/ with the stress world as its only
/// world, a fresh player store, running, and filled: every insect of the
/// schedule walking and every wall released.
class BusyScene {
  // First made and last gone: the runtime reads from it.
  bench::OverlaidAssets files_;

 public:
  BusyScene() : files_("busyframe", ANTWALL_BENCH_STRESS_DIR) {
    // As the runner: game types, navigation, 2D physics, then the 3D queries.
    engine::Runtime::Options o;
    o.assetsRoot = files_.assets().string();
    rt = std::make_unique<engine::Runtime>(std::move(o));
    RegisterGameTypes(rt->types());
    navigation = std::make_unique<engine::Navigation>(*rt);
    physics2d = std::make_unique<engine::Physics2D>(*rt);
    queries = std::make_unique<engine::Physics>(*rt);
    rt->AddSystem(counter);
    scene = &rt->LoadSceneNow(1);

    auto& bus = scene->container().Resolve<Quenvar::SDK::ISignal>();
    spawner_ = scene->Find("Level")->GetComponent<InsectSpawnerController>();
    scheduler_ = scene->Find("Level")->GetComponent<InsectAIPathUpdateScheduler>();
    wallTemplate_ = scene->Find("Drawing")->GetComponent<DrawWallController>()->wallTemplate.shared();
    factory_ =
        &scene->container().Resolve<engine::inject::IFactory<engine::GameObject&, const engine::Template&>>();
    groundMask_ = rt->project().GetMask({"RaycastGround"});

    // The world loader rescans the path graph 1 s after the world is made.
    rt->RunFrames(70);
    bus.GetDispatcher<GameStatus>().Value(GameStatus::Running);
    int made = 0;
    for (int frame = 0; made < kWalls || InsectsWalking() < kInsects; ++frame) {
      if (frame % kFramesBetweenWalls == 0 && made < kWalls) ++made;
      Upkeep(made, false);
      rt->RunFrame();
      if (frame > 3000) throw std::runtime_error("the stress world never filled");
    }
    // A full round of wall lives in the steady state before anything is measured.
    for (int frame = 0; frame < 300; ++frame) {
      rt->RunFrame();
      Upkeep(kWalls, frame % kUpkeepEvery == 0);
    }
  }

  ~BusyScene() {
    rt->RemoveSystem(counter);
    scene = nullptr;
    queries.reset();
    physics2d.reset();
    navigation.reset();
    rt.reset();
  }

  /// Insects placed and in the re-plan rota, not dying.
  int InsectsWalking() const {
    int n = 0;
    for (const auto& h : spawner_->spawned())
      if (engine::GameObject* go = h.get())
        if (auto* insect = go->GetComponent<InsectManager>();
            insect && !insect->isDestroyed() && insect->schedulerId() >= 0)
          ++n;
    return n;
  }
  int WallsAlive() const {
    return static_cast<int>(
        std::count_if(walls_.begin(), walls_.end(), [](const auto& h) { return bool(h); }));
  }
  bool WallMissing() const { return WallsAlive() < kWalls; }
  std::size_t replanSlots() const { return scheduler_->slotCount(); }

  /// Re-makes the first `walls` walls where their life ended and, when
  /// asked, sends the insects that reached the nest (or were shoved off the
  /// field) back to the top.
  void Upkeep(int walls, bool insectsToo) {
    for (int i = 0; i < walls; ++i)
      if (!walls_[static_cast<std::size_t>(i)]) MakeWall(i);
    if (insectsToo) RestartArrivedInsects();
  }

  std::unique_ptr<engine::Runtime> rt;
  std::unique_ptr<engine::Navigation> navigation;
  std::unique_ptr<engine::Physics2D> physics2d;
  std::unique_ptr<engine::Physics> queries;
  StepCounter counter;
  engine::Scene* scene = nullptr;
  std::int64_t restarted = 0;  // insects sent back to the top
  std::int64_t wallsMade = 0;

 private:
  /// A wall drawn on the ground at spot i and released, with the zone's
  /// colour and push multiplier, as the drawing controller does.
  void MakeWall(int i) {
    const engine::Vector2 at = WallSpot(i);
    const engine::Vector3 first(at.x + kStroke[0].x, at.y + kStroke[0].y, 0);
    float mult = 1;
    engine::Color color(1, 1, 1, 1);
    std::array<engine::Collider*, 1> hit{};
    if (engine::Physics::OverlapSphereNonAlloc(first, 0.1f, hit, groundMask_) > 0 && hit[0])
      if (auto* zone = hit[0]->gameObject().GetComponent<DrawingZone>()) {
        mult = zone->GetMultiplier();
        color = zone->GetColor();
      }
    engine::GameObject& go = factory_->Create(*wallTemplate_);
    Wall& wall = *go.GetComponent<Wall>();
    wall.SetColor(color);
    for (std::size_t k = 0; k < kStroke.size(); ++k)
      wall.AddPoint(static_cast<int>(k), {at.x + kStroke[k].x, at.y + kStroke[k].y, 0});
    wall.Release(mult);
    walls_[static_cast<std::size_t>(i)].Reset(&go);
    ++wallsMade;
  }

  void RestartArrivedInsects() {
    for (const auto& h : spawner_->spawned()) {
      engine::GameObject* go = h.get();
      if (!go) continue;
      auto* insect = go->GetComponent<InsectManager>();
      if (!insect || insect->isDestroyed() || insect->schedulerId() < 0) continue;
      const engine::Vector3 p = go->transform().position();
      if (p.y > kArrivedBelow && std::abs(p.x) < kLostX && p.y < kLostAbove) continue;
      go->transform().setPosition(
          {random_.Range(-kRestartX, kRestartX), random_.Range(kRestartYMin, kRestartYMax), 0});
      if (auto* rb = go->GetComponent<engine::Rigidbody2D>()) rb->setVelocity({0, 0});
      insect->agent().SearchPath();
      ++restarted;
    }
  }

  InsectSpawnerController* spawner_ = nullptr;
  InsectAIPathUpdateScheduler* scheduler_ = nullptr;
  std::shared_ptr<engine::Template> wallTemplate_;
  engine::inject::IFactory<engine::GameObject&, const engine::Template&>* factory_ = nullptr;
  std::uint32_t groundMask_ = 0;
  std::array<engine::Handle<engine::GameObject>, kWalls> walls_{};
  Lcg random_;
};

// ---- Box2D alone, on a copy of the scene's 2D bodies ----

/// One body of the scene's 2D world as it stands, and how the game drives it.
struct BodyCopy {
  enum class Role { Still, Insect, Wall };
  Role role = Role::Still;
  b2BodyType type = b2_staticBody;
  b2Vec2 position{0, 0};
  float angle = 0;
  b2Vec2 velocity{0, 0};
  float angularVelocity = 0;
  float mass = 1, drag = 0, angularDrag = 0;
  bool fixedRotation = false;
  int layer = 0;
  bool sensor = false;
  float maxSpeed = 0, acceleration = 0;           // insects
  std::vector<std::pair<b2Vec2, float>> circles;  // centre, radius
  std::vector<std::array<b2Vec2, 4>> boxes;
  std::vector<std::pair<b2Vec2, b2Vec2>> edges;
};

b2Vec2 B2(engine::Vector2 v) { return {v.x, v.y}; }

/// Angle about z of a transform, radians.
float AngleOf(const engine::Transform& t) {
  engine::Vector3 r = t.right();
  return std::atan2(r.y, r.x);
}

/// Every 2D body of the scene, one per object with 2D colliders (each
/// collider of this scene sits on its own body's object).
std::vector<BodyCopy> CopyBodies(engine::Scene& scene) {
  std::vector<BodyCopy> out;
  for (engine::GameObject* go : scene.AllObjectsInHierarchyOrder()) {
    if (!go->activeInHierarchy()) continue;
    auto* rb = go->GetComponent<engine::Rigidbody2D>();
    auto* circle = go->GetComponent<engine::CircleCollider2D>();
    auto* box = go->GetComponent<engine::BoxCollider2D>();
    auto* edge = go->GetComponent<engine::EdgeCollider2D>();
    auto on = [](engine::Collider2D* c) { return c && c->isActiveAndEnabled(); };
    if (!on(circle) && !on(box) && !on(edge)) continue;
    BodyCopy b;
    b.sensor = (on(circle) && circle->isTrigger()) || (on(box) && box->isTrigger()) ||
               (on(edge) && edge->isTrigger());
    const engine::Transform& t = go->transform();
    const engine::Vector3 s = t.lossyScale();
    const float scale = std::max(std::abs(s.x), std::abs(s.y));
    b.layer = go->layer();
    if (rb && rb->isSimulated() && rb->isActiveAndEnabled()) {
      b.type = rb->bodyType() == engine::RigidbodyType2D::Dynamic     ? b2_dynamicBody
               : rb->bodyType() == engine::RigidbodyType2D::Kinematic ? b2_kinematicBody
                                                                      : b2_staticBody;
      b.position = B2(rb->position());
      b.angle = rb->rotation() * 3.14159265f / 180.f;
      b.velocity = B2(rb->velocity());
      b.angularVelocity = rb->angularVelocity() * 3.14159265f / 180.f;
      b.mass = rb->mass();
      b.drag = rb->drag();
      b.angularDrag = rb->angularDrag();
      b.fixedRotation = rb->freezeRotation();
    } else {
      b.position = {t.position().x, t.position().y};
      b.angle = AngleOf(t);
    }
    if (auto* agent = go->GetComponent<engine::PathAgent>(); agent && go->GetComponent<InsectManager>()) {
      b.role = BodyCopy::Role::Insect;
      b.maxSpeed = agent->maxSpeed();
      b.acceleration = agent->acceleration();
    } else if (go->GetComponent<WallPusher>()) {
      b.role = BodyCopy::Role::Wall;
    }
    if (on(circle)) {
      engine::Vector2 c = circle->offset();
      b.circles.push_back({{c.x * s.x, c.y * s.y}, circle->radius() * scale});
    }
    if (on(box)) {
      engine::Vector2 h = box->size() * 0.5f;
      engine::Vector2 c = box->offset();
      b.boxes.push_back({{{(c.x - h.x) * s.x, (c.y - h.y) * s.y},
                          {(c.x + h.x) * s.x, (c.y - h.y) * s.y},
                          {(c.x + h.x) * s.x, (c.y + h.y) * s.y},
                          {(c.x - h.x) * s.x, (c.y + h.y) * s.y}}});
    }
    if (on(edge)) {
      const auto& pts = edge->points();
      for (std::size_t k = 0; k + 1 < pts.size(); ++k) {
        engine::Vector2 a = pts[k] + edge->offset(), c = pts[k + 1] + edge->offset();
        if (glm::length(c - a) > engine::EdgeCollider2D::kMinPointDistance)
          b.edges.push_back({{a.x * s.x, a.y * s.y}, {c.x * s.x, c.y * s.y}});
      }
    }
    out.push_back(std::move(b));
  }
  return out;
}

double g_box2dNanosPerStep = 0;

void BM_Box2DAlone(benchmark::State& state) {
  std::vector<BodyCopy> copies;
  std::array<std::uint32_t, 32> mask{};
  b2Vec2 nest(0, -18);
  {
    BusyScene busy;
    copies = CopyBodies(*busy.scene);
    mask = busy.rt->project().collisionMask;
    for (engine::GameObject* go : busy.scene->AllObjectsInHierarchyOrder())
      if (go->GetComponent<TargetPoint>())
        nest = {go->transform().position().x, go->transform().position().y};
  }
  for (const BodyCopy& c : copies)
    if (c.layer < 0 || c.layer > 15) {
      state.SkipWithError("a layer above 15 does not fit Box2D's collision bits");
      return;
    }

  b2World world(b2Vec2(0, 0));
  world.SetAllowSleeping(false);
  std::vector<b2Body*> bodies;
  int insects = 0, walls = 0;
  for (const BodyCopy& c : copies) {
    b2BodyDef def;
    def.type = c.type;
    def.position = c.position;
    def.angle = c.angle;
    def.linearVelocity = c.velocity;
    def.angularVelocity = c.angularVelocity;
    def.linearDamping = c.drag;
    def.angularDamping = c.angularDrag;
    def.fixedRotation = c.fixedRotation;
    b2Body* body = world.CreateBody(&def);
    b2FixtureDef fd;
    fd.density = 1.f;
    fd.friction = 0.4f;
    fd.isSensor = c.sensor;
    fd.filter.categoryBits = static_cast<std::uint16_t>(1u << c.layer);
    fd.filter.maskBits = static_cast<std::uint16_t>(mask[static_cast<std::size_t>(c.layer)] & 0xFFFFu);
    for (const auto& [centre, radius] : c.circles) {
      b2CircleShape shape;
      shape.m_p = centre;
      shape.m_radius = radius;
      fd.shape = &shape;
      body->CreateFixture(&fd);
    }
    for (const auto& corners : c.boxes) {
      b2PolygonShape shape;
      shape.Set(corners.data(), 4);
      fd.shape = &shape;
      body->CreateFixture(&fd);
    }
    for (const auto& [a, b] : c.edges) {
      b2EdgeShape shape;
      shape.SetTwoSided(a, b);
      fd.shape = &shape;
      body->CreateFixture(&fd);
    }
    if (c.type == b2_dynamicBody) {
      // Box2D's own distribution at unit density, scaled to the body's mass
      // (edges alone give a point mass; walls do not turn anyway).
      b2MassData md;
      body->GetMassData(&md);
      if (md.mass > 0.f) md.I *= c.mass / md.mass;
      md.mass = c.mass;
      body->SetMassData(&md);
    }
    insects += c.role == BodyCopy::Role::Insect;
    walls += c.role == BodyCopy::Role::Wall;
    bodies.push_back(body);
  }

  // The game's drive, in brief: walls pushed up the ground at their push
  // speed, insects steered toward the nest with a bounded change of velocity.
  constexpr float kPushSpeed = 3.f;
  std::int64_t steps = 0;
  double spent = 0;
  for (auto _ : state) {
    auto t0 = std::chrono::steady_clock::now();
    for (std::size_t i = 0; i < bodies.size(); ++i) {
      const BodyCopy& c = copies[i];
      b2Body* b = bodies[i];
      if (c.role == BodyCopy::Role::Wall) {
        b->ApplyForceToCenter(b2Vec2(0, b->GetMass() * kPushSpeed), true);
      } else if (c.role == BodyCopy::Role::Insect) {
        b2Vec2 d = nest - b->GetPosition();
        float len = d.Length();
        b2Vec2 want = len > 1e-6f ? (c.maxSpeed * (1.f + kDt * c.drag) / len) * d : b2Vec2(0, 0);
        b2Vec2 change = want - b->GetLinearVelocity();
        float size = change.Length();
        if (size > c.acceleration * kDt) change *= c.acceleration * kDt / size;
        b->ApplyForceToCenter((b->GetMass() / kDt) * change, true);
      }
    }
    world.Step(kDt, 8, 3);
    spent += std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - t0).count();
    // Back to the copied state now and then, so the walls stay among the insects.
    if (++steps % kSnapshotSteps == 0) {
      state.PauseTiming();
      for (std::size_t i = 0; i < bodies.size(); ++i) {
        bodies[i]->SetTransform(copies[i].position, copies[i].angle);
        bodies[i]->SetLinearVelocity(copies[i].velocity);
        bodies[i]->SetAngularVelocity(copies[i].angularVelocity);
      }
      state.ResumeTiming();
    }
  }
  g_box2dNanosPerStep = spent / static_cast<double>(steps);
  state.counters["insects"] = insects;
  state.counters["walls"] = walls;
  state.counters["bodies"] = world.GetBodyCount();
  state.counters["contacts"] = world.GetContactCount();
  state.counters["step_ms"] = g_box2dNanosPerStep / 1e6;
}
BENCHMARK(BM_Box2DAlone)->Iterations(kSteps)->Unit(benchmark::kMillisecond);

void BM_BusyFrame(benchmark::State& state) {
  BusyScene busy;
  using clock = std::chrono::steady_clock;
  double stepFrameNanos = 0, idleFrameNanos = 0, allNanos = 0;
  std::int64_t stepFrames = 0, idleFrames = 0, frames = 0;
  const std::int64_t stepsBefore = busy.counter.steps;
  const std::int64_t restartedBefore = busy.restarted, madeBefore = busy.wallsMade;
  int fewestInsects = kInsects, fewestWalls = kWalls;
  for (auto _ : state) {
    const std::int64_t steps = busy.counter.steps;
    auto t0 = clock::now();
    busy.rt->RunFrame();
    double nanos = std::chrono::duration<double, std::nano>(clock::now() - t0).count();
    allNanos += nanos;
    if (busy.counter.steps > steps) {
      stepFrameNanos += nanos;
      ++stepFrames;
    } else {
      idleFrameNanos += nanos;
      ++idleFrames;
    }
    const bool upkeep = ++frames % kUpkeepEvery == 0;
    if (upkeep || busy.WallMissing()) {
      state.PauseTiming();
      fewestInsects = std::min(fewestInsects, busy.InsectsWalking());
      busy.Upkeep(kWalls, upkeep);
      fewestWalls = std::min(fewestWalls, busy.WallsAlive());
      state.ResumeTiming();
    }
  }
  const double frameMs = allNanos / static_cast<double>(frames) / 1e6;
  const double stepFrameMs = stepFrames ? stepFrameNanos / static_cast<double>(stepFrames) / 1e6 : 0;
  state.counters["insects"] = fewestInsects;
  state.counters["walls"] = fewestWalls;
  state.counters["bodies"] = busy.physics2d->bodyCount();
  state.counters["agents"] = busy.navigation->agentCount();
  state.counters["replan_slots"] = static_cast<double>(busy.replanSlots());
  state.counters["steps_per_frame"] =
      static_cast<double>(busy.counter.steps - stepsBefore) / static_cast<double>(frames);
  state.counters["frame_ms"] = frameMs;
  state.counters["step_frame_ms"] = stepFrameMs;
  state.counters["idle_frame_ms"] = idleFrames ? idleFrameNanos / static_cast<double>(idleFrames) / 1e6 : 0;
  state.counters["walls_remade_per_s"] =
      static_cast<double>(busy.wallsMade - madeBefore) / (static_cast<double>(frames) / 60.0);
  state.counters["insects_restarted_per_s"] =
      static_cast<double>(busy.restarted - restartedBefore) / (static_cast<double>(frames) / 60.0);
  if (g_box2dNanosPerStep > 0) {
    const double physicsMs = g_box2dNanosPerStep / 1e6;
    state.counters["box2d_alone_ms"] = physicsMs;
    // The headline: a frame that steps the physics against the step alone.
    // Over every frame (a sixth of them step nothing) it would look better than it is.
    state.counters["ratio"] = stepFrameMs / physicsMs;
    state.counters["all_frames_ratio"] = frameMs / physicsMs;
  }
}
BENCHMARK(BM_BusyFrame)->Iterations(kFrames)->Unit(benchmark::kMillisecond);

}  // namespace

// One 2D fixed step with 50 pushed walls and 300 insect discs in a closed
// arena: through the engine's Physics2D (transform sync, contact gathering
// and delivery) against Box2D stepping the same bodies alone. The engine run
// reports the raw cost per step and the ratio between the two.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <chrono>
#include <memory>
#include <vector>

#include "engine/loop/Runtime.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/EdgeCollider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace {

constexpr int kWalls = 50;
constexpr int kInsects = 300;
constexpr int kSteps = 1000;
constexpr float kDt = 0.02f;
constexpr float kArena = 20.f;  // half size
constexpr float kWallMass = 5.f;
constexpr float kWallDrag = 1.f;
constexpr float kPushSpeed = 3.f;
constexpr float kInsectRadius = 0.3f;
const b2Vec2 kWallPoints[] = {{-1.5f, 0.f}, {0.f, 0.3f}, {1.5f, 0.f}};

b2Vec2 WallAt(int i) {
  return {-17.5f + 3.5f * static_cast<float>(i % 10), -18.f + 1.2f * static_cast<float>(i / 10)};
}
b2Vec2 InsectAt(int i) {
  return {-15.f + 1.f * static_cast<float>(i % 30), -8.f + 1.f * static_cast<float>(i / 30)};
}
// Four sides: centre and half size.
const b2Vec2 kSides[4][2] = {{{0, kArena + 1}, {kArena + 2, 1}},
                             {{0, -kArena - 1}, {kArena + 2, 1}},
                             {{kArena + 1, 0}, {1, kArena + 2}},
                             {{-kArena - 1, 0}, {1, kArena + 2}}};

double g_rawNanosPerStep = 0;

void BM_Box2DAlone(benchmark::State& state) {
  b2World world(b2Vec2(0, 0));
  world.SetAllowSleeping(false);
  for (const auto& side : kSides) {
    b2BodyDef def;
    def.position = side[0];
    b2PolygonShape box;
    box.SetAsBox(side[1].x, side[1].y);
    b2FixtureDef fd;
    fd.shape = &box;
    fd.friction = 0.4f;
    world.CreateBody(&def)->CreateFixture(&fd);
  }
  std::vector<b2Body*> walls;
  for (int i = 0; i < kWalls; ++i) {
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position = WallAt(i);
    def.linearDamping = kWallDrag;
    def.angularDamping = 0.f;
    b2Body* body = world.CreateBody(&def);
    for (int k = 0; k + 1 < 3; ++k) {
      b2EdgeShape edge;
      edge.SetTwoSided(kWallPoints[k], kWallPoints[k + 1]);
      b2FixtureDef fd;
      fd.shape = &edge;
      fd.friction = 0.4f;
      body->CreateFixture(&fd);
    }
    // The same thin-rod mass the engine gives a body with edges alone.
    b2MassData md{kWallMass, b2Vec2(0, 0), 0.f};
    float total = b2Distance(kWallPoints[0], kWallPoints[1]) + b2Distance(kWallPoints[1], kWallPoints[2]);
    for (int k = 0; k + 1 < 3; ++k) {
      float len = b2Distance(kWallPoints[k], kWallPoints[k + 1]);
      float m = kWallMass * len / total;
      b2Vec2 mid = 0.5f * (kWallPoints[k] + kWallPoints[k + 1]);
      md.center += m * mid;
      md.I += m * (len * len / 12.f + b2Dot(mid, mid));
    }
    md.center = (1.f / kWallMass) * md.center;
    body->SetMassData(&md);
    walls.push_back(body);
  }
  for (int i = 0; i < kInsects; ++i) {
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position = InsectAt(i);
    def.angularDamping = 0.05f;
    b2CircleShape circle;
    circle.m_radius = kInsectRadius;
    b2FixtureDef fd;
    fd.shape = &circle;
    fd.density = 1.f;
    fd.friction = 0.4f;
    b2Body* body = world.CreateBody(&def);
    body->CreateFixture(&fd);
    b2MassData md;
    body->GetMassData(&md);
    md.I /= md.mass;
    md.mass = 1.f;
    body->SetMassData(&md);
  }

  auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    for (b2Body* w : walls) w->ApplyForceToCenter(b2Vec2(0, kWallMass * kPushSpeed), true);
    world.Step(kDt, 8, 3);
  }
  auto spent = std::chrono::steady_clock::now() - start;
  g_rawNanosPerStep =
      std::chrono::duration<double, std::nano>(spent).count() / static_cast<double>(state.iterations());
  state.counters["bodies"] = kWalls + kInsects;
  state.counters["contacts"] = world.GetContactCount();
}
BENCHMARK(BM_Box2DAlone)->Iterations(kSteps)->Unit(benchmark::kMicrosecond);

void BM_EngineFixedStep(benchmark::State& state) {
  using namespace engine;
  Runtime runtime(Runtime::Options{});
  Physics2D physics(runtime);
  Scene& scene = runtime.CreateScene("bench");
  for (const auto& side : kSides) {
    GameObject& go = scene.CreateObject("side");
    go.transform().setPosition({side[0].x, side[0].y, 0});
    go.AddComponent<BoxCollider2D>().setSize({side[1].x * 2, side[1].y * 2});
  }
  std::vector<Rigidbody2D*> walls;
  for (int i = 0; i < kWalls; ++i) {
    GameObject& go = scene.CreateObject("wall");
    go.transform().setPosition({WallAt(i).x, WallAt(i).y, 0});
    auto& rb = go.AddComponent<Rigidbody2D>();
    rb.setMass(kWallMass);
    rb.setDrag(kWallDrag);
    rb.setAngularDrag(0);
    go.AddComponent<EdgeCollider2D>().setPoints({{kWallPoints[0].x, kWallPoints[0].y},
                                                 {kWallPoints[1].x, kWallPoints[1].y},
                                                 {kWallPoints[2].x, kWallPoints[2].y}});
    walls.push_back(&rb);
  }
  for (int i = 0; i < kInsects; ++i) {
    GameObject& go = scene.CreateObject("insect");
    go.transform().setPosition({InsectAt(i).x, InsectAt(i).y, 0});
    go.AddComponent<Rigidbody2D>();
    go.AddComponent<CircleCollider2D>().setRadius(kInsectRadius);
  }

  auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    for (Rigidbody2D* w : walls) w->AddForce({0, kWallMass * kPushSpeed});
    physics.FixedStep();
  }
  auto spent = std::chrono::steady_clock::now() - start;
  double nanos =
      std::chrono::duration<double, std::nano>(spent).count() / static_cast<double>(state.iterations());
  state.counters["bodies"] = physics.bodyCount();
  state.counters["box2d_alone_us"] = g_rawNanosPerStep / 1000.0;
  if (g_rawNanosPerStep > 0) state.counters["ratio_to_box2d"] = nanos / g_rawNanosPerStep;
}
BENCHMARK(BM_EngineFixedStep)->Iterations(kSteps)->Unit(benchmark::kMicrosecond);

}  // namespace

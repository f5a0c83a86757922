// Path searches on a level-sized grid: the 20 x 40 ground of a level with
// scattered obstacles, searched from the spawn edge to the target edge for
// an agent of radius 0.5, as each insect does at placement and at its turn
// in the re-plan rotation (at most one per fixed step). Also the worst
// search (an enclosed goal: every reachable node is expanded), the graph
// update an obstacle asks for when it is enabled, and the full scan after
// a world load.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "engine/loop/Runtime.h"
#include "engine/nav/PathFinder.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace {

using namespace engine;

constexpr Vector2 kCenter{0, 2};
constexpr Vector2 kSize{20, 40};
constexpr float kRadius = 0.5f;

/// A runtime holding the level: obstacles in staggered rows, some turned,
/// some round, and a graph holder over the ground.
struct Level {
  Runtime runtime{Runtime::Options{}};
  Physics2D physics{runtime};
  PathFinder* finder = nullptr;
  std::vector<Bounds> obstacleBounds;

  explicit Level(float nodeSize, bool encloseTarget = false) {
    Scene& scene = runtime.CreateScene("bench");
    for (int row = 0; row < 6; ++row)
      for (int col = 0; col < 4; ++col) {
        const float x = -7.5f + 5.f * float(col) + (row % 2 ? 2.5f : 0.f);
        const float y = -12.f + 5.5f * float(row);
        GameObject& go = scene.CreateObject("obstacle");
        go.transform().setPosition({x, y, 0});
        if ((row + col) % 3 == 0) {
          go.AddComponent<CircleCollider2D>().setRadius(1.f);
        } else {
          go.transform().setRotation(glm::angleAxis(glm::radians(20.f * float(col - row)), Vector3(0, 0, 1)));
          go.AddComponent<BoxCollider2D>().setSize({3.f, 1.f});
        }
        obstacleBounds.push_back(go.GetComponent<Collider2D>()->bounds());
      }
    if (encloseTarget) {
      // A closed pen around the target point.
      const Vector3 pen[4][2] = {{{0, 22, 0}, {6, 0.5f, 1}},
                                 {{0, 17, 0}, {6, 0.5f, 1}},
                                 {{-3, 19.5f, 0}, {0.5f, 5.5f, 1}},
                                 {{3, 19.5f, 0}, {0.5f, 5.5f, 1}}};
      for (const auto& side : pen) {
        GameObject& go = scene.CreateObject("pen");
        go.transform().setPosition(side[0]);
        go.AddComponent<BoxCollider2D>().setSize({side[1].x, side[1].y});
      }
    }
    GameObject& graph = scene.CreateObject("Graph");
    graph.SetActive(false);
    finder = &graph.AddComponent<PathFinder>();
    finder->setSettings({kCenter, kSize, nodeSize});
    finder->setObstacleLayerMask(1u);  // "Default"
    graph.SetActive(true);
  }
};

/// Spawn points along the bottom edge and destinations around the target at the top.
struct Trips {
  std::vector<Vector2> from, to;
  Trips() {
    std::uint32_t s = 12345u;
    auto next = [&s] {
      s = s * 1664525u + 1013904223u;
      return float(s >> 8) / float(1u << 24);
    };
    for (int i = 0; i < 64; ++i) {
      from.emplace_back(-9.f + 18.f * next(), -17.f);
      to.emplace_back(-1.f + 2.f * next(), 19.f + 2.f * next());
    }
  }
};

void BM_SearchAcrossLevel(benchmark::State& state) {
  Level level(float(state.range(0)) / 100.f);
  Trips trips;
  std::vector<Vector2> path;
  path.reserve(256);
  std::size_t i = 0, corners = 0, searches = 0;
  for (auto _ : state) {
    const std::size_t k = i++ % trips.from.size();
    benchmark::DoNotOptimize(level.finder->FindPath(trips.from[k], trips.to[k], kRadius, path));
    corners += path.size();
    ++searches;
  }
  const GridGraph& g = *level.finder->graph();
  state.counters["nodes"] = double(g.width()) * g.depth();
  state.counters["points"] = double(corners) / double(searches ? searches : 1);
}
BENCHMARK(BM_SearchAcrossLevel)->Arg(25)->Arg(10)->Unit(benchmark::kMicrosecond);

void BM_SearchEnclosedGoal(benchmark::State& state) {
  Level level(float(state.range(0)) / 100.f, /*encloseTarget=*/true);
  std::vector<Vector2> path;
  path.reserve(256);
  for (auto _ : state)
    benchmark::DoNotOptimize(level.finder->FindPath({-8.f, -17.f}, {0.f, 19.5f}, kRadius, path));
  const GridGraph& g = *level.finder->graph();
  state.counters["nodes"] = double(g.width()) * g.depth();
}
BENCHMARK(BM_SearchEnclosedGoal)->Arg(25)->Arg(10)->Unit(benchmark::kMicrosecond);

void BM_UpdateUnderObstacle(benchmark::State& state) {
  Level level(float(state.range(0)) / 100.f);
  std::size_t i = 0;
  for (auto _ : state) level.finder->UpdateGraphs(level.obstacleBounds[i++ % level.obstacleBounds.size()]);
}
BENCHMARK(BM_UpdateUnderObstacle)->Arg(25)->Arg(10)->Unit(benchmark::kMicrosecond);

void BM_FullScan(benchmark::State& state) {
  Level level(float(state.range(0)) / 100.f);
  for (auto _ : state) level.finder->Scan();
}
BENCHMARK(BM_FullScan)->Arg(25)->Arg(10)->Unit(benchmark::kMicrosecond);

}  // namespace

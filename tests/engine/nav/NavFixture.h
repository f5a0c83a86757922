#pragma once
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/nav/GridGraph.h"
#include "engine/nav/Navigation.h"
#include "engine/nav/PathAgent.h"
#include "engine/nav/PathFinder.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/EdgeCollider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

namespace navtest {

/// Layers "Insect", "Obstacle" and "Zone"; every pair collides.
struct NavProjectDir {
  testsupport::TempDir dir;
  NavProjectDir() {
    dir.Write("project.json", R"({
      "scenes": ["scenes/nav.json"],
      "layers": {"Default": 0, "Insect": 8, "Obstacle": 10, "Zone": 11}
    })");
  }
};

/// Stands in for the game's insect: sets its agent's stop flag in every
/// FixedUpdate and records where its object was.
class Walker : public engine::Component {
 public:
  bool stop = false;
  std::vector<engine::Vector2> trail;
  void FixedUpdate() override {
    GetRequiredComponent<engine::PathAgent>().setIsStopped(stop);
    engine::Vector3 p = transform().position();
    trail.emplace_back(p.x, p.y);
  }
};

/// Stands in for the game's obstacles: has the graph under its collider
/// updated each time it is enabled.
class GraphUpdater : public engine::Component {
 public:
  void OnEnable() override {
    if (engine::PathFinder* finder = engine::PathFinder::Active())
      finder->UpdateGraphs(GetRequiredComponent<engine::Collider2D>().bounds());
  }
};

/// A runtime with the navigation system and the 2D world, in the order the
/// program adds them, and helpers to lay out graphs, obstacles and walkers.
class NavTest : private NavProjectDir, public testsupport::EngineFixture {
 protected:
  NavTest() : NavProjectDir(), EngineFixture(dir.str()) {
    navigation = std::make_unique<engine::Navigation>(runtime());
    physics = std::make_unique<engine::Physics2D>(runtime());
  }

  const testsupport::TempDir& files() const { return dir; }
  int Layer(const char* name) { return runtime().project().NameToLayer(name); }
  std::uint32_t Mask(const char* name) { return 1u << Layer(name); }

  /// A graph holder, enabled once its settings are in (so its first scan uses them).
  engine::PathFinder& Finder(engine::Vector2 center, engine::Vector2 size, float nodeSize,
                             std::uint32_t mask = 0) {
    engine::GameObject& go = scene().CreateObject("Graph");
    go.SetActive(false);
    auto& finder = go.AddComponent<engine::PathFinder>();
    finder.setSettings({center, size, nodeSize});
    finder.setObstacleLayerMask(mask ? mask : Mask("Obstacle"));
    go.SetActive(true);
    return finder;
  }

  engine::GameObject& Object(const std::string& name, engine::Vector2 at, const char* layer) {
    engine::GameObject& go = scene().CreateObject(name);
    go.setLayer(Layer(layer));
    go.transform().setPosition({at.x, at.y, 0});
    return go;
  }
  engine::GameObject& Box(engine::Vector2 at, engine::Vector2 size, const char* layer = "Obstacle",
                          float degrees = 0.f) {
    engine::GameObject& go = Object("box", at, layer);
    go.transform().setRotation(glm::angleAxis(glm::radians(degrees), engine::Vector3(0, 0, 1)));
    go.AddComponent<engine::BoxCollider2D>().setSize(size);
    return go;
  }
  engine::GameObject& Disc(engine::Vector2 at, float radius, const char* layer = "Obstacle") {
    engine::GameObject& go = Object("disc", at, layer);
    go.AddComponent<engine::CircleCollider2D>().setRadius(radius);
    return go;
  }

  /// A dynamic disc of collider radius 0.3 steered by an agent of `radius`.
  engine::PathAgent& Insect(engine::Vector2 at, float radius = 0.5f, float speed = 3.f) {
    engine::GameObject& go = Object("insect", at, "Insect");
    go.AddComponent<engine::Rigidbody2D>();
    go.AddComponent<engine::CircleCollider2D>().setRadius(0.3f);
    auto& agent = go.AddComponent<engine::PathAgent>();
    agent.setRadius(radius);
    agent.setMaxSpeed(speed);
    go.AddComponent<Walker>();
    return agent;
  }
  static Walker& WalkerOf(engine::PathAgent& a) { return *a.GetComponent<Walker>(); }
  static engine::Vector2 Where(const engine::Component& c) {
    engine::Vector3 p = c.transform().position();
    return {p.x, p.y};
  }

  /// The blocked nodes, top row first: '#' blocked, '.' free.
  static std::string Picture(const engine::GridGraph& g) {
    std::string out;
    for (int y = g.depth() - 1; y >= 0; --y) {
      for (int x = 0; x < g.width(); ++x) out += g.IsBlocked({x, y}) ? '#' : '.';
      out += '\n';
    }
    return out;
  }

  /// Distance from a point to an axis-aligned box given by centre and size.
  static float DistanceToBox(engine::Vector2 p, engine::Vector2 center, engine::Vector2 size) {
    engine::Vector2 d = glm::max(glm::abs(p - center) - size * 0.5f, engine::Vector2(0.f));
    return glm::length(d);
  }
  /// Points along a polyline, at most `step` apart.
  static std::vector<engine::Vector2> Sample(std::span<const engine::Vector2> path, float step = 0.02f) {
    std::vector<engine::Vector2> out;
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
      int n = std::max(1, static_cast<int>(std::ceil(glm::distance(path[i], path[i + 1]) / step)));
      for (int k = 0; k < n; ++k) out.push_back(glm::mix(path[i], path[i + 1], float(k) / float(n)));
    }
    if (!path.empty()) out.push_back(path.back());
    return out;
  }
  static float Length(std::span<const engine::Vector2> path) {
    float total = 0.f;
    for (std::size_t i = 0; i + 1 < path.size(); ++i) total += glm::distance(path[i], path[i + 1]);
    return total;
  }

  // Members of the derived class: they go before the runtime.
  std::unique_ptr<engine::Navigation> navigation;
  std::unique_ptr<engine::Physics2D> physics;
};

}  // namespace navtest

#include "engine/nav/PathFinder.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/Exceptions.h"
#include "engine/assets/FieldVisitor.h"
#include "engine/loop/Runtime.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace {

// Enabled holders, oldest first; the last is the active one.
std::vector<PathFinder*>& Enabled() {
  static std::vector<PathFinder*> list;
  return list;
}

}  // namespace

PathFinder::~PathFinder() { std::erase(Enabled(), this); }

PathFinder* PathFinder::Active() { return Enabled().empty() ? nullptr : Enabled().back(); }

void PathFinder::setSettings(const GridGraphSettings& settings) {
  GridGraph::Validate(settings);
  settings_ = settings;
}

void PathFinder::Scan() {
  auto fresh = std::make_unique<GridGraph>(settings_);
  GatherObstacles();
  fresh->Scan(obstacles_);
  graph_ = std::move(fresh);
}

void PathFinder::UpdateGraphs(const Bounds& box) {
  if (!graph_) {
    Scan();
    return;
  }
  GatherObstacles();
  graph_->Update(box, obstacles_);
}

PathStatus PathFinder::FindPath(Vector2 start, Vector2 end, float radius, std::vector<Vector2>& path) {
  return Graph().FindPath(start, end, radius, path);
}

GridGraph& PathFinder::Graph() {
  if (!graph_) Scan();
  return *graph_;
}

void PathFinder::GatherObstacles() {
  obstacles_.clear();
  if (obstacleLayerMask_ == 0 || !Runtime::HasCurrent()) return;
  for (const auto& scene : Runtime::Current().scenes()) {
    for (GameObject* go : scene->AllObjectsInHierarchyOrder()) {
      const int layer = go->layer();
      if (!go->activeInHierarchy() || layer < 0 || layer > 31 || !((obstacleLayerMask_ >> layer) & 1u))
        continue;
      // Enabled is enough: a collider whose OnEnable is still on its way (a
      // sibling of the obstacle asking for this update) already counts.
      for (const Collider2D* c : go->GetComponents<Collider2D>())
        if (c->enabled()) obstacles_.push_back(c);
    }
  }
}

void PathFinder::Visit(FieldVisitor& v) {
  GridGraphSettings s = settings_;
  Field(v, "center", s.center);
  Field(v, "size", s.size);
  Field(v, "nodeSize", s.nodeSize);
  Field(v, "clearance", s.clearance);
  const Project& project = Runtime::Current().project();
  // Layers by name; a layer without a name by its number.
  std::vector<std::string> layers;
  for (int i = 0; i < 32; ++i) {
    if (!((obstacleLayerMask_ >> i) & 1u)) continue;
    const std::string& name = project.layers[std::size_t(i)];
    layers.push_back(name.empty() ? std::to_string(i) : name);
  }
  Field(v, "obstacleLayers", layers);
  if (!v.IsLoading()) return;
  GridGraph::Validate(s);
  std::uint32_t mask = 0;
  for (const std::string& name : layers) {
    int layer = project.NameToLayer(name);
    if (layer < 0 && !name.empty() && name.size() <= 2 &&
        std::all_of(name.begin(), name.end(), [](unsigned char ch) { return std::isdigit(ch) != 0; }))
      layer = std::stoi(name);
    if (layer < 0 || layer > 31) throw ArgumentException("unknown layer \"" + name + "\"");
    mask |= 1u << layer;
  }
  obstacleLayerMask_ = mask;
  settings_ = s;
}

void PathFinder::OnEnable() {
  std::erase(Enabled(), this);
  Enabled().push_back(this);
  if (!graph_) Scan();
}

void PathFinder::OnDisable() { std::erase(Enabled(), this); }

}  // namespace engine

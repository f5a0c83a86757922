#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/nav/GridGraph.h"
#include "engine/scene/Component.h"

namespace engine {

class Collider2D;

/// The scene's path-finding graph holder: one grid graph over the ground
/// plane, its walkability scanned from the 2D colliders on the obstacle
/// layers (solid or trigger, enabled on an active object, in every open
/// scene of the runtime). The graph is built and scanned the first time the
/// holder is enabled; afterwards only `Scan` and `UpdateGraphs` change it,
/// so obstacles moved, shown or hidden later count from the next of those.
/// The holder enabled last and still enabled is the active one.
///
/// Data fields: "center" and "size" (world x, y), "nodeSize", "clearance"
/// (kept from obstacles beyond each agent's radius, world units; see
/// GridGraphSettings) and "obstacleLayers" (layer names of the project; a
/// layer without a name by its number).
class PathFinder final : public Component {
 public:
  ~PathFinder() override;

  /// The holder enabled last that is still enabled; null when none.
  static PathFinder* Active();

  const GridGraphSettings& settings() const { return settings_; }
  /// Takes effect at the next `Scan`. Throws ArgumentException for settings
  /// a grid graph refuses (see GridGraph).
  void setSettings(const GridGraphSettings& settings);
  /// Bit n set: colliders on layer n are obstacles. Takes effect at the next
  /// `Scan` or `UpdateGraphs`.
  std::uint32_t obstacleLayerMask() const { return obstacleLayerMask_; }
  void setObstacleLayerMask(std::uint32_t mask) { obstacleLayerMask_ = mask; }

  /// Rebuilds the graph from the settings and scans every node anew.
  void Scan();
  /// Rescans the nodes whose squares touch the box (x and y; z is ignored)
  /// at once, from the obstacles as they are now. Scans the whole graph
  /// first when it was never scanned.
  void UpdateGraphs(const Bounds& box);

  /// Searches on the graph (see GridGraph::FindPath); scans first when the
  /// graph was never scanned.
  PathStatus FindPath(Vector2 start, Vector2 end, float radius, std::vector<Vector2>& path);

  /// The graph; null until the first scan.
  const GridGraph* graph() const { return graph_.get(); }

  /// Refuses (ArgumentException) a node size or size that is not above 0,
  /// a negative clearance, a grid above GridGraph::kMaxNodes and a layer
  /// name the project lacks.
  void Visit(FieldVisitor& v) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  GridGraph& Graph();
  /// The colliders that block nodes now.
  void GatherObstacles();

  GridGraphSettings settings_;
  std::uint32_t obstacleLayerMask_ = 0;
  std::unique_ptr<GridGraph> graph_;
  std::vector<const Collider2D*> obstacles_;
};

}  // namespace engine

#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Math.h"

namespace engine {

class Collider2D;

/// Where a grid graph lies on the ground plane and how fine it is.
struct GridGraphSettings {
  /// World (x, y) of the middle of the grid.
  Vector2 center{0, 0};
  /// World units covered on x and y; rounded up to whole nodes.
  Vector2 size{20, 20};
  /// Side of one square node, world units.
  float nodeSize = 0.5f;
  /// What every search keeps from obstacles beyond the agent's radius, world
  /// units: room for a body wider than its agent's radius and for its swing
  /// wide of the path at corners.
  float clearance = 0.f;
};

/// How far a search got.
enum class PathStatus : std::int32_t {
  None = 0,     ///< no passable node anywhere: no path
  Partial = 1,  ///< the goal cannot be reached: the path ends at the reachable node nearest to it
  /// The path ends at the goal: the end, or the passable node nearest to it
  /// when the end lies on an impassable node.
  Complete = 2,
};

/// A grid of square nodes over the XY plane with A* searches over its 8
/// neighbours. A node is blocked when an obstacle shape overlaps its square
/// (an edge blocks every square it touches). Each free node keeps its
/// clearance: a lower bound of the distance from its centre to the nearest
/// blocked square. A search for an agent of radius r keeps r plus the
/// settings' `clearance` (c) from obstacles: it only uses nodes whose
/// clearance is at least r + c ("passable" for r + c), never cuts the corner
/// of an impassable node on a diagonal move, and returns a path straightened
/// where the straight line keeps the same clearance. Searches reuse the graph's
/// working memory (a ring of buckets for the open list, stamps instead of
/// clearing): after the first few they do not allocate, and they must not
/// run concurrently.
class GridGraph {
 public:
  /// Refused above this many nodes: about 30 bytes each, 30 MB at the limit.
  static constexpr std::int64_t kMaxNodes = std::int64_t{1} << 20;

  /// Throws ArgumentException unless the node size and both sides are above
  /// 0 and finite, the clearance is 0 or more and finite, and the grid has at
  /// most kMaxNodes nodes. Every node starts free.
  explicit GridGraph(const GridGraphSettings& settings);
  /// Throws ArgumentException for settings the constructor refuses.
  static void Validate(const GridGraphSettings& settings);

  const GridGraphSettings& settings() const { return settings_; }
  /// Nodes along x.
  int width() const { return width_; }
  /// Nodes along y.
  int depth() const { return depth_; }
  float nodeSize() const { return settings_.nodeSize; }
  /// World (x, y) of the grid's lower-left corner.
  Vector2 origin() const { return origin_; }

  /// World (x, y) of a node's centre (any cell, also outside the grid).
  Vector2 NodePosition(Vector2Int cell) const;
  /// The node under a world point, clamped onto the grid.
  Vector2Int NodeAt(Vector2 point) const;
  /// Whether the point lies on the grid (its border included).
  bool Contains(Vector2 point) const;
  bool IsInside(Vector2Int cell) const {
    return cell.x >= 0 && cell.y >= 0 && cell.x < width_ && cell.y < depth_;
  }
  /// Whether an obstacle overlaps the node. Throws IndexOutOfRangeException off the grid.
  bool IsBlocked(Vector2Int cell) const;
  /// The node's clearance in world units: negative when blocked, infinity
  /// when nothing is blocked. Throws IndexOutOfRangeException off the grid.
  float Clearance(Vector2Int cell) const;
  /// Whether an agent of `radius` (at least 0) may stand on the node: free,
  /// with clearance at least `radius`. False off the grid.
  bool IsPassable(Vector2Int cell, float radius) const;

  /// Frees every node, then blocks the nodes under the given colliders.
  void Scan(std::span<const Collider2D* const> obstacles);
  /// Frees the nodes whose squares touch the box (on x and y) and blocks
  /// them again under those of the given colliders that reach them; the
  /// rest of the grid keeps its state. Clearances are brought up to date.
  void Update(const Bounds& box, std::span<const Collider2D* const> obstacles);

  /// Searches from `start` to `end` for an agent of `radius` (world units,
  /// at least 0; the search keeps `radius` + the settings' clearance) and writes the path into `path`
  /// (cleared first): `start` itself, then the corners to walk through, then `end` when the search is
  /// Complete and `end` lies on a passable node, otherwise the centre of the last node. A start off the grid
  /// or on an impassable node first goes to the nearest passable node; an end on an impassable node is moved
  /// to the nearest passable node. Empty path with None.
  PathStatus FindPath(Vector2 start, Vector2 end, float radius, std::vector<Vector2>& path);

 private:
  struct CellRect {
    int x0 = 0, y0 = 0, x1 = -1, y1 = -1;  // inclusive; empty when x1 < x0
    bool Empty() const { return x1 < x0 || y1 < y0; }
  };
  static constexpr std::uint32_t kBucketsPerNode = 64;
  static constexpr std::uint32_t kBuckets = 256;  // more than 2√2 nodes of estimates

  int Index(Vector2Int c) const { return c.y * width_ + c.x; }
  Vector2Int CellOf(int index) const { return {index % width_, index / width_}; }
  // A blocked node's clearance is negative, so it fails for every radius.
  bool Passable(int index, float radius) const { return clearance_[std::size_t(index)] >= radius; }
  /// Cells whose squares touch the world rectangle [lo, hi], clipped to the grid.
  CellRect CellsTouching(Vector2 lo, Vector2 hi) const;
  static CellRect Intersect(const CellRect& a, const CellRect& b);
  void BlockCollider(const Collider2D& collider, const CellRect& clip);
  void BlockCircle(Vector2 center, float radius, const CellRect& clip);
  /// A convex polygon in world (x, y), either winding.
  void BlockPolygon(std::span<const Vector2> points, const CellRect& clip);
  void BlockSegment(Vector2 a, Vector2 b, const CellRect& clip);
  void UpdateClearance();
  bool NearestPassable(Vector2 point, float radius, int& found) const;
  /// Octile distance in nodes.
  float Heuristic(Vector2Int a, Vector2Int b) const;
  PathStatus Search(int start, int goal, float radius, int& reached);
  /// Whether the centre of an agent of `radius` can move straight from a to b.
  bool LineOfSight(Vector2 a, Vector2 b, float radius) const;
  void Smooth(std::vector<Vector2>& path, std::size_t fixedPrefix, float radius) const;

  GridGraphSettings settings_;
  int width_ = 0;
  int depth_ = 0;
  Vector2 origin_{0, 0};
  std::vector<std::uint8_t> blocked_;
  std::vector<float> clearance_;

  // Working memory of the distance transform.
  std::vector<double> distance_;
  std::vector<double> line_;
  std::vector<double> lineOut_;
  std::vector<int> hullAt_;
  std::vector<double> hullFrom_;
  std::vector<Vector2> shapePoints_;

  // Working memory of searches; a node is fresh unless its stamp is the search's.
  std::vector<float> g_;
  std::vector<int> parent_;
  std::vector<std::uint32_t> seen_;
  std::vector<std::uint32_t> closed_;
  std::uint32_t searchId_ = 0;
  std::array<std::vector<int>, kBuckets> buckets_;
  std::vector<int> cells_;
};

}  // namespace engine

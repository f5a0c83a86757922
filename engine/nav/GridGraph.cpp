#include "engine/nav/GridGraph.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <string>

#include "engine/Exceptions.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();
constexpr double kFar = 1e30;  // squared distance of a node with no blocked node anywhere
constexpr float kSqrt2 = 1.41421356f;
// Half the diagonal of a node, in nodes: how far a blocked square's nearest
// point can lie in front of its centre.
constexpr double kHalfDiagonal = 0.70710678;

// The 8 moves: the four straight ones first.
constexpr int kDx[8] = {1, -1, 0, 0, 1, 1, -1, -1};
constexpr int kDy[8] = {0, 0, 1, -1, 1, -1, 1, -1};

bool Finite(Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

/// Squared distances along one line to the nearest zero of f: the lower
/// envelope of the parabolas (q - p)² + f(p). v holds the envelope's
/// parabolas, z where each takes over (n + 1 slots).
void DistanceLine(const double* f, int n, double* d, int* v, double* z) {
  constexpr double inf = std::numeric_limits<double>::infinity();
  auto meet = [f](int q, int p) {
    return ((f[q] + double(q) * q) - (f[p] + double(p) * p)) / (2.0 * (q - p));
  };
  int k = 0;
  v[0] = 0;
  z[0] = -inf;
  z[1] = inf;
  for (int q = 1; q < n; ++q) {
    double s = meet(q, v[k]);
    while (s <= z[k]) s = meet(q, v[--k]);  // stops at k = 0: z[0] is -inf
    ++k;
    v[k] = q;
    z[k] = s;
    z[k + 1] = inf;
  }
  k = 0;
  for (int q = 0; q < n; ++q) {
    while (z[k + 1] < q) ++k;
    double dq = q - v[k];
    d[q] = dq * dq + f[v[k]];
  }
}

/// Nodes along one side: the size rounded up to whole nodes, with a hair of
/// tolerance so a size of whole nodes is not rounded up by float error.
double NodesAlong(float size, float nodeSize) {
  return std::max(1.0, std::ceil(double(size) / nodeSize - 1e-4));
}

}  // namespace

void GridGraph::Validate(const GridGraphSettings& s) {
  const float ns = s.nodeSize;
  if (!(ns > 0.f) || !std::isfinite(ns) || !(s.size.x > 0.f) || !(s.size.y > 0.f) || !Finite(s.size) ||
      !Finite(s.center))
    throw ArgumentException("a grid graph needs a finite centre, and a node size and sides above 0");
  if (!(s.clearance >= 0.f) || !std::isfinite(s.clearance))
    throw ArgumentException("a grid graph's clearance must be 0 or more");
  const double w = NodesAlong(s.size.x, ns), d = NodesAlong(s.size.y, ns);
  if (w * d > double(kMaxNodes))
    throw ArgumentException("a grid graph of " + std::to_string(std::int64_t(std::min(w, 1e18))) + " x " +
                            std::to_string(std::int64_t(std::min(d, 1e18))) +
                            " nodes is above the limit of " + std::to_string(kMaxNodes));
}

GridGraph::GridGraph(const GridGraphSettings& settings) : settings_(settings) {
  Validate(settings);
  const float ns = settings.nodeSize;
  width_ = static_cast<int>(NodesAlong(settings.size.x, ns));
  depth_ = static_cast<int>(NodesAlong(settings.size.y, ns));
  origin_ = settings.center - Vector2(float(width_), float(depth_)) * (ns * 0.5f);

  const std::size_t n = std::size_t(width_) * std::size_t(depth_);
  blocked_.assign(n, 0);
  clearance_.assign(n, kInfinity);
  distance_.resize(n);
  const std::size_t line = std::size_t(std::max(width_, depth_));
  line_.resize(line);
  lineOut_.resize(line);
  hullAt_.resize(line);
  hullFrom_.resize(line + 1);
  g_.resize(n);
  parent_.resize(n);
  seen_.assign(n, 0);
  closed_.assign(n, 0);
  for (auto& b : buckets_) b.reserve(64);
  cells_.reserve(std::min<std::size_t>(n, 1024));
}

Vector2 GridGraph::NodePosition(Vector2Int cell) const {
  return origin_ + (Vector2(cell) + Vector2(0.5f)) * settings_.nodeSize;
}

Vector2Int GridGraph::NodeAt(Vector2 point) const {
  auto axis = [this](float p, float o, int count) {
    double u = std::floor((double(p) - o) / settings_.nodeSize);
    if (!(u > 0.0)) return 0;  // NaN too
    return u >= count - 1 ? count - 1 : static_cast<int>(u);
  };
  return {axis(point.x, origin_.x, width_), axis(point.y, origin_.y, depth_)};
}

bool GridGraph::Contains(Vector2 point) const {
  Vector2 hi = origin_ + Vector2(float(width_), float(depth_)) * settings_.nodeSize;
  return point.x >= origin_.x && point.y >= origin_.y && point.x <= hi.x && point.y <= hi.y;
}

bool GridGraph::IsBlocked(Vector2Int cell) const {
  if (!IsInside(cell))
    throw IndexOutOfRangeException("node (" + std::to_string(cell.x) + ", " + std::to_string(cell.y) +
                                   ") is off the grid");
  return blocked_[std::size_t(Index(cell))] != 0;
}

float GridGraph::Clearance(Vector2Int cell) const {
  if (!IsInside(cell))
    throw IndexOutOfRangeException("node (" + std::to_string(cell.x) + ", " + std::to_string(cell.y) +
                                   ") is off the grid");
  return clearance_[std::size_t(Index(cell))];
}

bool GridGraph::IsPassable(Vector2Int cell, float radius) const {
  return IsInside(cell) && !blocked_[std::size_t(Index(cell))] && Passable(Index(cell), radius);
}

GridGraph::CellRect GridGraph::CellsTouching(Vector2 lo, Vector2 hi) const {
  const double ns = settings_.nodeSize;
  auto first = [&](float v, float o, int count) {
    double u = std::ceil((double(v) - o) / ns) - 1.0;
    return static_cast<int>(std::clamp(u, -1.0, double(count)));
  };
  auto last = [&](float v, float o, int count) {
    double u = std::floor((double(v) - o) / ns);
    return static_cast<int>(std::clamp(u, -1.0, double(count)));
  };
  if (!Finite(lo) || !Finite(hi)) return CellRect{};
  CellRect r{first(lo.x, origin_.x, width_), first(lo.y, origin_.y, depth_), last(hi.x, origin_.x, width_),
             last(hi.y, origin_.y, depth_)};
  r.x0 = std::max(r.x0, 0);
  r.y0 = std::max(r.y0, 0);
  r.x1 = std::min(r.x1, width_ - 1);
  r.y1 = std::min(r.y1, depth_ - 1);
  return r;
}

GridGraph::CellRect GridGraph::Intersect(const CellRect& a, const CellRect& b) {
  return {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}

void GridGraph::BlockCircle(Vector2 center, float radius, const CellRect& clip) {
  if (!(radius > 0.f) || !Finite(center) || !std::isfinite(radius)) return;
  CellRect r = Intersect(CellsTouching(center - Vector2(radius), center + Vector2(radius)), clip);
  const float ns = settings_.nodeSize;
  // Touching is not overlapping: a square that only meets the rim stays free.
  const float inner = std::max(0.f, radius - 1e-4f * ns);
  for (int y = r.y0; y <= r.y1; ++y)
    for (int x = r.x0; x <= r.x1; ++x) {
      Vector2 lo = origin_ + Vector2(float(x), float(y)) * ns;
      Vector2 q = glm::clamp(center, lo, lo + Vector2(ns));
      Vector2 d = q - center;
      if (glm::dot(d, d) < inner * inner) blocked_[std::size_t(y * width_ + x)] = 1;
    }
}

void GridGraph::BlockPolygon(std::span<const Vector2> points, const CellRect& clip) {
  if (points.size() < 3) return;
  Vector2 lo(kInfinity), hi(-kInfinity);
  for (Vector2 p : points) {
    if (!Finite(p)) return;
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  CellRect r = Intersect(CellsTouching(lo, hi), clip);
  if (r.Empty()) return;
  const float ns = settings_.nodeSize, h = ns * 0.5f, tol = 1e-4f * ns;
  // Separating axes: x, y and each side's normal, with the polygon's extent on each.
  struct Axis {
    Vector2 n;
    float lo, hi, tol;
  };
  Axis axes[16];
  std::size_t count = 0;
  const std::size_t n = points.size();
  for (std::size_t i = 0; i < n && count < std::size(axes); ++i) {
    Vector2 e = points[(i + 1) % n] - points[i];
    Vector2 nn(-e.y, e.x);
    float len = glm::length(nn);
    if (!(len > 0.f)) continue;
    Axis a{nn, kInfinity, -kInfinity, tol * len};
    for (Vector2 p : points) {
      float s = glm::dot(p, nn);
      a.lo = std::min(a.lo, s);
      a.hi = std::max(a.hi, s);
    }
    axes[count++] = a;
  }
  for (int y = r.y0; y <= r.y1; ++y)
    for (int x = r.x0; x <= r.x1; ++x) {
      Vector2 c = NodePosition({x, y});
      if (c.x + h <= lo.x + tol || c.x - h >= hi.x - tol || c.y + h <= lo.y + tol || c.y - h >= hi.y - tol)
        continue;
      bool apart = false;
      for (std::size_t i = 0; i < count && !apart; ++i) {
        const Axis& a = axes[i];
        float s = glm::dot(c, a.n), e = h * (std::fabs(a.n.x) + std::fabs(a.n.y));
        apart = s + e <= a.lo + a.tol || s - e >= a.hi - a.tol;
      }
      if (!apart) blocked_[std::size_t(y * width_ + x)] = 1;
    }
}

void GridGraph::BlockSegment(Vector2 a, Vector2 b, const CellRect& clip) {
  if (!Finite(a) || !Finite(b)) return;
  Vector2 lo = glm::min(a, b), hi = glm::max(a, b);
  CellRect r = Intersect(CellsTouching(lo, hi), clip);
  const float ns = settings_.nodeSize, h = ns * 0.5f, tol = 1e-4f * ns;
  Vector2 e = b - a, nn(-e.y, e.x);
  const float len = glm::length(nn);
  const float s0 = glm::dot(a, nn);
  for (int y = r.y0; y <= r.y1; ++y)
    for (int x = r.x0; x <= r.x1; ++x) {
      Vector2 c = NodePosition({x, y});
      // An edge has no inside: every square it touches counts.
      if (c.x + h < lo.x - tol || c.x - h > hi.x + tol || c.y + h < lo.y - tol || c.y - h > hi.y + tol)
        continue;
      if (len > 0.f) {
        float s = glm::dot(c, nn), ext = h * (std::fabs(nn.x) + std::fabs(nn.y));
        if (s0 < s - ext - tol * len || s0 > s + ext + tol * len) continue;
      }
      blocked_[std::size_t(y * width_ + x)] = 1;
    }
}

void GridGraph::BlockCollider(const Collider2D& collider, const CellRect& clip) {
  // The shapes in world (x, y), taken as the 2D world takes them.
  class Sink final : public detail::ShapeSink2D {
   public:
    Sink(GridGraph& g, const Transform& t, const CellRect& clip) : g_(g), t_(t), clip_(clip) {}
    void Circle(Vector2 center, float radius) override {
      Vector3 s = t_.lossyScale();
      g_.BlockCircle(World(center), radius * std::max(std::fabs(s.x), std::fabs(s.y)), clip_);
    }
    void Polygon(std::span<const Vector2> points) override {
      g_.shapePoints_.clear();
      for (Vector2 p : points) g_.shapePoints_.push_back(World(p));
      g_.BlockPolygon(g_.shapePoints_, clip_);
    }
    void Edge(Vector2 a, Vector2 b) override { g_.BlockSegment(World(a), World(b), clip_); }

   private:
    Vector2 World(Vector2 p) const {
      Vector3 w = t_.TransformPoint(Vector3(p.x, p.y, 0.f));
      return {w.x, w.y};
    }
    GridGraph& g_;
    const Transform& t_;
    const CellRect& clip_;
  };
  Sink sink(*this, collider.transform(), clip);
  collider.EmitShapes(sink);
}

void GridGraph::Scan(std::span<const Collider2D* const> obstacles) {
  std::fill(blocked_.begin(), blocked_.end(), std::uint8_t{0});
  const CellRect all{0, 0, width_ - 1, depth_ - 1};
  for (const Collider2D* c : obstacles) {
    // A shape the 2D world refuses blocks nothing; the rest of the scan goes on.
    try {
      BlockCollider(*c, all);
    } catch (const std::exception&) {
    }
  }
  UpdateClearance();
}

void GridGraph::Update(const Bounds& box, std::span<const Collider2D* const> obstacles) {
  Vector3 lo3 = box.min(), hi3 = box.max();
  CellRect r = CellsTouching({lo3.x, lo3.y}, {hi3.x, hi3.y});
  if (r.Empty()) return;
  for (int y = r.y0; y <= r.y1; ++y)
    std::fill_n(blocked_.begin() + std::ptrdiff_t(y * width_ + r.x0), r.x1 - r.x0 + 1, std::uint8_t{0});
  const float ns = settings_.nodeSize;
  const Vector2 lo = origin_ + Vector2(float(r.x0), float(r.y0)) * ns;
  const Vector2 hi = origin_ + Vector2(float(r.x1 + 1), float(r.y1 + 1)) * ns;
  for (const Collider2D* c : obstacles) {
    try {
      Bounds b = c->bounds();
      Vector3 blo = b.min(), bhi = b.max();
      if (bhi.x < lo.x || blo.x > hi.x || bhi.y < lo.y || blo.y > hi.y) continue;
      BlockCollider(*c, r);
    } catch (const std::exception&) {
    }
  }
  UpdateClearance();
}

void GridGraph::UpdateClearance() {
  const int w = width_, d = depth_;
  for (std::size_t i = 0; i < distance_.size(); ++i) distance_[i] = blocked_[i] ? 0.0 : kFar;
  // Exact squared distance to the nearest blocked centre: columns, then rows.
  // Lines with nothing blocked on them stay far and are skipped.
  for (int x = 0; x < w; ++x) {
    bool any = false;
    for (int y = 0; y < d; ++y) any |= (line_[std::size_t(y)] = distance_[std::size_t(y * w + x)]) < kFar;
    if (!any) continue;
    DistanceLine(line_.data(), d, lineOut_.data(), hullAt_.data(), hullFrom_.data());
    for (int y = 0; y < d; ++y) distance_[std::size_t(y * w + x)] = lineOut_[std::size_t(y)];
  }
  for (int y = 0; y < d; ++y) {
    double* row = distance_.data() + std::ptrdiff_t(y) * w;
    if (std::all_of(row, row + w, [](double v) { return v >= kFar; })) continue;
    std::copy(row, row + w, line_.begin());
    DistanceLine(line_.data(), w, row, hullAt_.data(), hullFrom_.data());
  }
  const double ns = settings_.nodeSize;
  for (std::size_t i = 0; i < distance_.size(); ++i) {
    if (blocked_[i]) {
      clearance_[i] = -settings_.nodeSize;
    } else if (distance_[i] >= kFar * 0.5) {
      clearance_[i] = kInfinity;
    } else {
      clearance_[i] = static_cast<float>((std::sqrt(distance_[i]) - kHalfDiagonal) * ns);
    }
  }
}

bool GridGraph::NearestPassable(Vector2 point, float radius, int& found) const {
  const Vector2Int c = NodeAt(point);
  found = -1;
  if (Contains(point) && Passable(Index(c), radius)) {
    found = Index(c);
    return true;
  }
  float best = kInfinity;
  auto consider = [&](int x, int y) {
    if (x < 0 || y < 0 || x >= width_ || y >= depth_) return;
    int i = y * width_ + x;
    if (!Passable(i, radius)) return;
    Vector2 dp = NodePosition({x, y}) - point;
    float d2 = glm::dot(dp, dp);
    if (d2 < best) {
      best = d2;
      found = i;
    }
  };
  // Rings of growing Chebyshev distance around the node under the point.
  const int maxRing = std::max(width_, depth_);
  int lastRing = maxRing;
  consider(c.x, c.y);  // a point off the grid: the border node under it
  for (int ring = 0; ring <= lastRing; ++ring) {
    if (ring > 0) {
      for (int x = c.x - ring; x <= c.x + ring; ++x) {
        consider(x, c.y - ring);
        consider(x, c.y + ring);
      }
      for (int y = c.y - ring + 1; y <= c.y + ring - 1; ++y) {
        consider(c.x - ring, y);
        consider(c.x + ring, y);
      }
    }
    // A node found on this ring can still lose to one a little further out on a diagonal.
    if (found >= 0 && lastRing == maxRing)
      lastRing = std::min(maxRing, static_cast<int>(std::ceil(ring * kSqrt2)) + 2);
  }
  return found >= 0;
}

float GridGraph::Heuristic(Vector2Int a, Vector2Int b) const {
  // Octile distance in nodes: diagonal moves first, then straight ones.
  const int dx = std::abs(a.x - b.x), dy = std::abs(a.y - b.y);
  const int lo = std::min(dx, dy), hi = std::max(dx, dy);
  return float(hi - lo) + kSqrt2 * float(lo);
}

PathStatus GridGraph::Search(int start, int goal, float radius, int& reached) {
  if (++searchId_ == 0) {  // the stamps wrapped: forget every old search
    std::fill(seen_.begin(), seen_.end(), 0u);
    std::fill(closed_.begin(), closed_.end(), 0u);
    searchId_ = 1;
  }
  const std::uint32_t id = searchId_;
  // The open list is a ring of buckets by estimate f (in nodes) in steps of
  // 1/kBucketsPerNode. An edge raises f by at most twice its cost (the
  // heuristic is consistent), so open estimates span less than 2√2 nodes and
  // fit in the ring; within a bucket the newest node goes first.
  for (auto& b : buckets_) b.clear();
  std::size_t open = 0;
  auto bucketOf = [](float f) { return static_cast<std::uint32_t>(f * float(kBucketsPerNode)); };
  std::uint32_t current = 0;
  auto push = [&](float f, int node) {
    std::vector<int>& b = buckets_[std::max(bucketOf(f), current) % kBuckets];
    // Every bucket takes its turn in the ring: when one is full, all grow,
    // so a few searches reach the size every later one fits in.
    if (const std::size_t full = b.capacity(); b.size() == full)
      for (auto& other : buckets_) other.reserve(2 * full);
    b.push_back(node);
    ++open;
  };
  const Vector2Int goalCell = CellOf(goal);
  g_[std::size_t(start)] = 0.f;
  parent_[std::size_t(start)] = -1;
  seen_[std::size_t(start)] = id;
  current = bucketOf(Heuristic(CellOf(start), goalCell));
  push(0.f, start);
  int best = start;
  float bestH = Heuristic(CellOf(start), goalCell);
  while (open > 0) {
    std::vector<int>* bucket = &buckets_[current % kBuckets];
    while (bucket->empty()) bucket = &buckets_[++current % kBuckets];
    const int n = bucket->back();
    bucket->pop_back();
    --open;
    if (closed_[std::size_t(n)] == id) continue;  // a longer copy of a node already settled
    closed_[std::size_t(n)] = id;
    const int x = n % width_, y = n / width_;
    const float hn = Heuristic({x, y}, goalCell);
    if (hn < bestH || (hn == bestH && g_[std::size_t(n)] < g_[std::size_t(best)])) {
      best = n;
      bestH = hn;
    }
    if (n == goal) {
      reached = goal;
      return PathStatus::Complete;
    }
    bool straight[4] = {false, false, false, false};
    for (int k = 0; k < 8; ++k) {
      const int nx = x + kDx[k], ny = y + kDy[k];
      if (nx < 0 || ny < 0 || nx >= width_ || ny >= depth_) continue;
      const int m = ny * width_ + nx;
      if (!Passable(m, radius)) continue;
      if (k < 4) {
        straight[k] = true;
      } else {
        // No corner cutting: both straight neighbours of a diagonal must be passable.
        const bool sideX = kDx[k] > 0 ? straight[0] : straight[1];
        const bool sideY = kDy[k] > 0 ? straight[2] : straight[3];
        if (!sideX || !sideY) continue;
      }
      if (closed_[std::size_t(m)] == id) continue;
      const float ng = g_[std::size_t(n)] + (k < 4 ? 1.f : kSqrt2);
      if (seen_[std::size_t(m)] == id && ng >= g_[std::size_t(m)]) continue;
      seen_[std::size_t(m)] = id;
      g_[std::size_t(m)] = ng;
      parent_[std::size_t(m)] = n;
      push(ng + Heuristic({nx, ny}, goalCell), m);
    }
  }
  reached = best;
  return PathStatus::Partial;
}

bool GridGraph::LineOfSight(Vector2 a, Vector2 b, float radius) const {
  const double ns = settings_.nodeSize;
  const double ux = (double(a.x) - origin_.x) / ns, uy = (double(a.y) - origin_.y) / ns;
  const double dx = (double(b.x) - a.x) / ns, dy = (double(b.y) - a.y) / ns;
  Vector2Int c = NodeAt(a);
  if (!Passable(Index(c), radius)) return false;
  const int stepX = dx > 0 ? 1 : -1, stepY = dy > 0 ? 1 : -1;
  const double inf = std::numeric_limits<double>::infinity();
  const double deltaX = dx != 0 ? std::fabs(1.0 / dx) : inf, deltaY = dy != 0 ? std::fabs(1.0 / dy) : inf;
  double maxX = dx > 0 ? (c.x + 1 - ux) * deltaX : dx < 0 ? (ux - c.x) * deltaX : inf;
  double maxY = dy > 0 ? (c.y + 1 - uy) * deltaY : dy < 0 ? (uy - c.y) * deltaY : inf;
  auto ok = [&](int x, int y) { return IsInside({x, y}) && Passable(y * width_ + x, radius); };
  for (int guard = width_ + depth_ + 2; guard > 0; --guard) {
    const double t = std::min(maxX, maxY);
    if (t > 1.0) return true;
    if (std::fabs(maxX - maxY) < 1e-9) {
      // Through a corner: both squares beside it count.
      if (!ok(c.x + stepX, c.y) || !ok(c.x, c.y + stepY)) return false;
      c.x += stepX;
      c.y += stepY;
      maxX += deltaX;
      maxY += deltaY;
    } else if (maxX < maxY) {
      c.x += stepX;
      maxX += deltaX;
    } else {
      c.y += stepY;
      maxY += deltaY;
    }
    if (!ok(c.x, c.y)) return false;
  }
  return true;
}

void GridGraph::Smooth(std::vector<Vector2>& path, std::size_t fixedPrefix, float radius) const {
  const std::size_t n = path.size();
  if (n <= fixedPrefix + 2) return;
  Vector2 anchor = path[fixedPrefix];
  std::size_t out = fixedPrefix + 1;
  for (std::size_t k = fixedPrefix + 1; k + 1 < n; ++k) {
    // Keep a corner only where the anchor cannot see past it.
    if (LineOfSight(anchor, path[k + 1], radius)) continue;
    anchor = path[k];
    path[out++] = anchor;
  }
  path[out++] = path[n - 1];
  path.resize(out);
}

PathStatus GridGraph::FindPath(Vector2 start, Vector2 end, float radius, std::vector<Vector2>& path) {
  path.clear();
  if (!(radius >= 0.f)) throw ArgumentOutOfRangeException("the agent radius must be 0 or more");
  if (!Finite(start) || !Finite(end)) throw ArgumentException("path ends must be finite points");
  radius += settings_.clearance;
  int from = -1, goal = -1;
  if (!NearestPassable(start, radius, from)) return PathStatus::None;
  NearestPassable(end, radius, goal);  // succeeds: some node is passable
  const bool startMoved = !Contains(start) || Index(NodeAt(start)) != from;
  const bool endExact = Contains(end) && Index(NodeAt(end)) == goal;

  int reached = from;
  const PathStatus status = Search(from, goal, radius, reached);
  cells_.clear();
  for (int c = reached; c >= 0; c = parent_[std::size_t(c)]) cells_.push_back(c);
  std::reverse(cells_.begin(), cells_.end());

  path.push_back(start);
  for (std::size_t i = startMoved ? 0 : 1; i < cells_.size(); ++i)
    path.push_back(NodePosition(CellOf(cells_[i])));
  if (status == PathStatus::Complete && endExact) {
    if (path.size() > 1) {
      path.back() = end;
    } else {
      path.push_back(end);
    }
  } else if (path.size() == 1) {
    path.push_back(NodePosition(CellOf(cells_.back())));
  }
  Smooth(path, startMoved ? 1 : 0, radius);
  return status;
}

}  // namespace engine

/*
 * Turns control points into a curve in world space and answers queries on it. Rebuild copies
 * points_ into worldPoints_, evaluates that copy into samples_ with running lengths in distances_,
 * clears dirty_ and then lets the attached users build from the result. Evaluate and
 * EvaluatePosition work from worldPoints_, CalculateLength from distances_, and Project searches
 * samples_ before refining on the curve. Point edits touch points_ alone, so a caller must run
 * Rebuild before queries reflect them.
 */
#include "engine/spline/SplineComputer.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Exceptions.h"
#include "engine/scene/Transform.h"
#include "engine/spline/SplineUser.h"

namespace engine {

namespace {

constexpr const char* kIndexOutOfRange = "Index was outside the bounds of the array.";

// Lengths up to 1e-6 count as zero, which avoids dividing by nearly nothing; a NaN length also
// gets the fallback.
Vector3 NormalizedOr(Vector3 v, Vector3 fallback) {
  float len = glm::length(v);
  return len > 1e-6f ? v / len : fallback;
}

Color LerpColor(const Color& a, const Color& b, float t) { return math::Lerp(a, b, t); }

}  // namespace

void SplineComputer::Visit(FieldVisitor& v) {
  Field(v, "splineType", type);
  Field(v, "closed", closed);
  Field(v, "space", space);
  Field(v, "sampleRate", sampleRate, 1, 100);
  Field(v, "points", points_, 256);
  // Loading fills points_ without going through the setters, so the samples must be marked stale
  // here.
  if (v.IsLoading()) dirty_ = true;
}

void SplineComputer::Awake() { Rebuild(); }

SplinePoint SplineComputer::GetPoint(int index, SplineSpace in) const {
  if (index < 0 || index >= pointCount()) throw IndexOutOfRangeException(kIndexOutOfRange);
  const SplinePoint& p = points_[static_cast<std::size_t>(index)];
  if (in == space) return p;
  return in == SplineSpace::World ? ToWorld(p) : ToLocal(p);
}

void SplineComputer::SetPoint(int index, const SplinePoint& point, SplineSpace in) {
  if (index < 0 || index > pointCount()) throw IndexOutOfRangeException(kIndexOutOfRange);
  SplinePoint p = point;
  // The input is in the other space from the stored points, so World input here means that storage
  // is local, and the reverse.
  if (in != space) p = in == SplineSpace::World ? ToLocal(point) : ToWorld(point);
  if (index == pointCount())
    points_.push_back(p);
  else
    points_[static_cast<std::size_t>(index)] = p;
  dirty_ = true;
}

void SplineComputer::SetPoints(const std::vector<SplinePoint>& points, SplineSpace in) {
  points_.clear();
  for (const SplinePoint& p : points)
    points_.push_back(in == space ? p : in == SplineSpace::World ? ToLocal(p) : ToWorld(p));
  dirty_ = true;
}

SplinePoint SplineComputer::ToWorld(const SplinePoint& p) const {
  const Transform& tr = transform();
  SplinePoint w = p;
  w.position = tr.TransformPoint(p.position);
  w.normal = tr.TransformDirection(p.normal);
  // Handles are offsets: scale and turn them with the object.
  w.tangent = tr.TransformPoint(p.position + p.tangent) - w.position;
  w.tangent2 = tr.TransformPoint(p.position + p.tangent2) - w.position;
  return w;
}

SplinePoint SplineComputer::ToLocal(const SplinePoint& p) const {
  const Transform& tr = transform();
  SplinePoint l = p;
  l.position = tr.InverseTransformPoint(p.position);
  l.normal = glm::inverse(tr.rotation()) * p.normal;
  l.tangent = tr.InverseTransformPoint(p.position + p.tangent) - l.position;
  l.tangent2 = tr.InverseTransformPoint(p.position + p.tangent2) - l.position;
  return l;
}

// Four points make 3 segments when open and 4 when closed, the extra one running from the last
// point to the first.
int SplineComputer::SegmentCount() const {
  int n = static_cast<int>(worldPoints_.size());
  if (n < 2) return 0;
  return closed ? n : n - 1;
}

int SplineComputer::Neighbour(int i) const {
  int n = static_cast<int>(worldPoints_.size());
  // C++ keeps the sign in %, so n is added and reduced again: with 4 points, -1 gives 3 and 5
  // gives 1.
  if (closed) return ((i % n) + n) % n;
  return std::clamp(i, 0, n - 1);
}

double SplineComputer::Clamp01(double percent) const {
  // NaN lands on 0 rather than indexing with it.
  return percent > 0.0 ? (percent < 1.0 ? percent : 1.0) : 0.0;
}

void SplineComputer::Rebuild() {
  // Checked before anything changes, so the previous samples survive the throw.
  if (sampleRate < 1) throw ArgumentOutOfRangeException("sampleRate must be at least 1");
  worldPoints_.clear();
  for (const SplinePoint& p : points_) worldPoints_.push_back(space == SplineSpace::World ? p : ToWorld(p));

  // Neighbouring segments share a sample, and the + 1 closes the end: 4 open points at rate 10
  // give 3 * 10 + 1 = 31. With no points count stays 0, so Evaluate, which would throw, is not
  // called.
  std::size_t count = 0;
  if (worldPoints_.size() == 1) count = 1;
  if (SegmentCount() > 0)
    count = static_cast<std::size_t>(SegmentCount()) * static_cast<std::size_t>(sampleRate) + 1;
  samples_.resize(count);
  distances_.resize(count);
  double along = 0;  // summed in double so long splines keep their precision
  for (std::size_t i = 0; i < count; ++i) {
    double p = count > 1 ? static_cast<double>(i) / static_cast<double>(count - 1) : 0.0;
    Evaluate(p, samples_[i]);
    if (i > 0) along += glm::distance(samples_[i - 1].position, samples_[i].position);
    distances_[i] = static_cast<float>(along);
  }
  // Cleared before the users run, so an edit made during a Build marks the spline dirty again and
  // is not lost.
  dirty_ = false;

  // Indexing stays valid if a Build attaches another user and users_ reallocates.
  for (std::size_t i = 0; i < users_.size(); ++i)
    if (SplineUser* u = users_[i].get(); u && u->isActiveAndEnabled()) u->Build(*this);
}

// Needs at least one segment, with seg below SegmentCount(). The derivative, written when the
// pointer is not null, is taken with respect to t within the segment, not to percent.
Vector3 SplineComputer::SegmentPosition(int seg, float t, Vector3* derivative) const {
  const SplinePoint& a = worldPoints_[static_cast<std::size_t>(seg)];
  const SplinePoint& b = worldPoints_[static_cast<std::size_t>(Neighbour(seg + 1))];
  switch (type) {
    case SplineType::Linear:
      if (derivative) *derivative = b.position - a.position;
      return a.position + (b.position - a.position) * t;
    case SplineType::Bezier: {
      // Handles are offsets, so they are added to their points: the curve leaves a by tangent2 and
      // enters b by tangent.
      Vector3 p0 = a.position, p1 = a.position + a.tangent2, p2 = b.position + b.tangent, p3 = b.position;
      float u = 1 - t;
      if (derivative) *derivative = 3 * u * u * (p1 - p0) + 6 * u * t * (p2 - p1) + 3 * t * t * (p3 - p2);
      return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
    }
    case SplineType::CatmullRom:
    default: {
      // The curve runs from p1 to p2; p0 and p3 only steer it. At the ends of an open spline
      // Neighbour clamps, so p0 equals p1 in the first segment and p3 equals p2 in the last.
      Vector3 p0 = worldPoints_[static_cast<std::size_t>(Neighbour(seg - 1))].position;
      Vector3 p1 = a.position, p2 = b.position;
      Vector3 p3 = worldPoints_[static_cast<std::size_t>(Neighbour(seg + 2))].position;
      Vector3 c1 = -p0 + p2;
      Vector3 c2 = 2.f * p0 - 5.f * p1 + 4.f * p2 - p3;
      Vector3 c3 = -p0 + 3.f * p1 - 3.f * p2 + p3;
      if (derivative) *derivative = 0.5f * (c1 + 2.f * c2 * t + 3.f * c3 * t * t);
      return 0.5f * (2.f * p1 + c1 * t + c2 * t * t + c3 * t * t * t);
    }
  }
}

void SplineComputer::Evaluate(double percent, SplineSample& result) const {
  if (worldPoints_.empty()) throw InvalidOperationException("the spline has no points");
  percent = Clamp01(percent);
  result.percent = percent;
  int segments = SegmentCount();
  if (segments == 0) {
    const SplinePoint& p = worldPoints_.front();
    result.position = p.position;
    result.forward = Vector3(0, 1, 0);
    result.up = NormalizedOr(p.normal, Vector3(0, 0, -1));
    result.size = p.size;
    result.color = p.color;
    result.rotation = math::LookRotation(result.forward, result.up);
    return;
  }
  double s = percent * segments;
  // With 3 segments, percent 0.5 gives s = 1.5: segment 1 at t = 0.5. Percent 1 gives s = 3, and
  // the min keeps it in segment 2 at t = 1.
  int seg = std::min(static_cast<int>(s), segments - 1);
  float t = static_cast<float>(s - seg);
  const SplinePoint& a = worldPoints_[static_cast<std::size_t>(seg)];
  const SplinePoint& b = worldPoints_[static_cast<std::size_t>(Neighbour(seg + 1))];

  Vector3 derivative;
  result.position = SegmentPosition(seg, t, &derivative);
  // Opposite normals cancel halfway, (0, 0, 1) and (0, 0, -1) at t = 0.5 giving zero; a's own
  // normal then stands in.
  result.up = NormalizedOr(a.normal + (b.normal - a.normal) * t, NormalizedOr(a.normal, Vector3(0, 0, -1)));
  // A zero derivative (coincident points, flat Bezier handles) still has a chord.
  result.forward = NormalizedOr(derivative, NormalizedOr(b.position - a.position, Vector3(0, 1, 0)));
  result.size = a.size + (b.size - a.size) * t;
  result.color = LerpColor(a.color, b.color, t);
  result.rotation = math::LookRotation(result.forward, result.up);
}

SplineSample SplineComputer::Evaluate(double percent) const {
  SplineSample s;
  Evaluate(percent, s);
  return s;
}

Vector3 SplineComputer::EvaluatePosition(double percent) const {
  if (worldPoints_.empty()) throw InvalidOperationException("the spline has no points");
  int segments = SegmentCount();
  if (segments == 0) return worldPoints_.front().position;
  double s = Clamp01(percent) * segments;
  int seg = std::min(static_cast<int>(s), segments - 1);
  return SegmentPosition(seg, static_cast<float>(s - seg), nullptr);
}

float SplineComputer::CalculateLength(double from, double to) const {
  std::size_t n = samples_.size();
  if (n < 2) return 0.f;
  auto distanceAt = [&](double percent) {
    double s = Clamp01(percent) * static_cast<double>(n - 1);
    // Capping at n - 2 leaves i + 1 valid: with 31 samples, percent 1 gives s = 30, i = 29 and f =
    // 1.
    std::size_t i = std::min(static_cast<std::size_t>(s), n - 2);
    float f = static_cast<float>(s - static_cast<double>(i));
    return distances_[i] + (distances_[i + 1] - distances_[i]) * f;
  };
  return std::fabs(distanceAt(to) - distanceAt(from));
}

void SplineComputer::Project(SplineSample& result, Vector3 point, double from, double to,
                             int subdivisions) const {
  if (worldPoints_.empty()) throw InvalidOperationException("the spline has no points");
  from = Clamp01(from);
  to = Clamp01(to);
  if (from > to) std::swap(from, to);
  std::size_t n = samples_.size();
  if (n < 2) {
    Evaluate(from, result);
    return;
  }
  // Nearest spot on the sample polyline within [from, to].
  double last = static_cast<double>(n - 1);
  std::size_t first = std::min(static_cast<std::size_t>(from * last), n - 2);
  std::size_t end = std::min(static_cast<std::size_t>(std::ceil(to * last)), n - 1);
  double best = from;
  float bestDist = std::numeric_limits<float>::max();
  // The max guarantees one pass when from equals to, as at 0, where first and end are both 0.
  for (std::size_t i = first; i < std::max(end, first + 1); ++i) {
    Vector3 a = samples_[i].position, d = samples_[i + 1].position - a;
    float len2 = glm::dot(d, d);
    float u = len2 > 0.f ? std::clamp(glm::dot(point - a, d) / len2, 0.f, 1.f) : 0.f;
    // u is found on the chord, but the distance is measured on the curve at the matching percent,
    // so candidates compare by what Evaluate will return.
    double p = std::clamp((static_cast<double>(i) + u) / last, from, to);
    Vector3 c = EvaluatePosition(p);
    float dist = glm::dot(point - c, point - c);
    if (dist < bestDist) {
      bestDist = dist;
      best = p;
    }
  }
  // The polyline is exact for straight segments; on curves each round scans
  // the window around the best percent and narrows it to a quarter.
  if (type != SplineType::Linear) {
    constexpr int kSteps = 8;
    // One sample step to each side of best, cut to the caller's range.
    double lo = std::max(from, best - 1.0 / last), hi = std::min(to, best + 1.0 / last);
    for (int k = 0; k < subdivisions; ++k) {
      double spacing = (hi - lo) / kSteps;
      for (int j = 0; j <= kSteps; ++j) {
        double cand = lo + spacing * j;
        Vector3 c = EvaluatePosition(cand);
        float dist = glm::dot(point - c, point - c);
        if (dist < bestDist) {
          bestDist = dist;
          best = cand;
        }
      }
      // best and bestDist carry over, so a further round cannot move the result farther from
      // point.
      lo = std::max(from, best - spacing);
      hi = std::min(to, best + spacing);
    }
  }
  Evaluate(best, result);
}

void SplineComputer::AddUser(SplineUser& user) {
  // Attaching twice must not store a second handle, or Rebuild would build that user twice.
  for (auto& u : users_)
    if (u.get() == &user) return;
  // Empty handles are dropped here and in RemoveUser, which keeps users_ from filling with dead
  // entries; Rebuild merely skips them.
  std::erase_if(users_, [](const Handle<SplineUser>& u) { return !u; });
  users_.emplace_back(user);
}

void SplineComputer::RemoveUser(const SplineUser& user) {
  std::erase_if(users_, [&](const Handle<SplineUser>& u) { return !u || u.get() == &user; });
}

}  // namespace engine

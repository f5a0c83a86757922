/*
 * Copies the spline's samples into three parallel arrays, so one index reads the same sample's
 * position, width and tint.
 */
#include "engine/spline/SplineRenderer.h"

#include "engine/assets/FieldVisitor.h"
#include "engine/spline/SplineComputer.h"

namespace engine {

void SplineRenderer::Visit(FieldVisitor& v) {
  SplineUser::Visit(v);
  Field(v, "width", width);
  Field(v, "color", color);
}

void SplineRenderer::Build(const SplineComputer& source) {
  // Clearing keeps the capacity, so a rebuild with no more samples reuses the storage.
  positions_.clear();
  widths_.clear();
  colors_.clear();
  for (const SplineSample& s : source.samples()) {
    positions_.push_back(s.position);
    widths_.push_back(width * s.size);
    colors_.emplace_back(color.r * s.color.r, color.g * s.color.g, color.b * s.color.b, color.a * s.color.a);
  }
}

}  // namespace engine

/*
 * Builds a ribbon from a spline's samples: vertex pairs first, with u taken from the running
 * length, then triangles that join neighbouring pairs by index.
 */
#include "engine/spline/SplineMesh.h"

#include "engine/assets/FieldVisitor.h"
#include "engine/scene/Transform.h"
#include "engine/spline/SplineComputer.h"

namespace engine {

void SplineMesh::Visit(FieldVisitor& v) {
  SplineUser::Visit(v);
  Field(v, "width", width);
  Field(v, "textureLength", textureLength);
  Field(v, "frozen", frozen);
}

void SplineMesh::Build(const SplineComputer& source) {
  if (frozen) return;
  const auto& samples = source.samples();
  mesh_.Clear();
  if (samples.size() >= 2) {
    const Transform& tr = transform();
    mesh_.vertices.reserve(samples.size() * 2);
    mesh_.uv.reserve(samples.size() * 2);
    // Width 1 with length 0 repeats every 4 units, so a sample 2 units along gets u = 0.5.
    const float repeat = textureLength > 0 ? textureLength : 4.f * width;
    float along = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
      const SplineSample& s = samples[i];
      if (i > 0) along += glm::distance(samples[i - 1].position, s.position);
      Vector3 half = s.right() * (width * s.size * 0.5f);
      // Samples are in world space, so the offset is applied there before converting to local
      // space.
      mesh_.vertices.push_back(tr.InverseTransformPoint(s.position - half));
      mesh_.vertices.push_back(tr.InverseTransformPoint(s.position + half));
      const float u = repeat > 0 ? along / repeat : 0.f;
      mesh_.uv.emplace_back(u, 0.f);
      mesh_.uv.emplace_back(u, 1.f);
    }
    mesh_.triangles.reserve((samples.size() - 1) * 6);
    for (std::uint32_t i = 0; i + 1 < samples.size(); ++i) {
      std::uint32_t l0 = 2 * i, r0 = l0 + 1, l1 = l0 + 2, r1 = l0 + 3;
      // Interval i = 1 joins vertices 2 to 5 as (2, 4, 3) and (3, 4, 5).
      mesh_.triangles.insert(mesh_.triangles.end(), {l0, l1, r0, r0, l1, r1});
    }
  }
  // Also reached with fewer than two samples, so the listener gets the emptied mesh.
  if (onBuilt_) onBuilt_(mesh_);
}

}  // namespace engine

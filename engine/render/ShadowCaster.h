#pragma once
#include <cstdint>

#include "engine/assets/EnumValues.h"
#include "engine/render/Renderer.h"

namespace engine {

/// The outline a `ShadowCaster` lays on the ground.
enum class ShadowShape : std::int32_t {
  /// A soft ellipse of `size` around the object, turned with it.
  Ellipse = 0,
  /// A soft band under the ribbon mesh of the object's `MeshFilter`, read as
  /// consecutive vertex pairs (one edge, then the other), as spline and
  /// line ribbons are built.
  Ribbon = 1,
};
template <>
struct EnumValues<ShadowShape> {
  static constexpr ShadowShape values[] = {ShadowShape::Ellipse, ShadowShape::Ribbon};
};

/// A dark shadow on the ground plane (z = 0) under its object, shifted by
/// `offset` as a low light would throw it: an ellipse in `color` at its
/// core, fading to nothing over the outer `softness` of its extent, or a
/// band of `color` under a ribbon, wider than it by half its `softness`. Drawn only where the
/// shadow lies within the render pipeline's shadow distance of the camera
/// (along the view axis; per segment for a ribbon), so a shorter distance
/// takes the far shadows away. Its default `sortingOrder` of 1 draws it over
/// grounds (order 0) and under the objects standing on them.
class ShadowCaster final : public Renderer {
 public:
  ShadowCaster() { sortingOrder = 1; }

  ShadowShape shape = ShadowShape::Ellipse;
  /// Width and height of the ellipse along the object's x and y, world units.
  Vector2 size{1, 1};
  /// Shift of the shadow on the ground from under the object, world units.
  Vector2 offset{0.12f, -0.18f};
  /// Colour and opacity at the shadow's core.
  Color color{0, 0, 0, 0.35f};
  /// Outer share of an ellipse's extent (0 to 1) over which it fades out; a
  /// ribbon's band is wider than the ribbon by half that share on each side.
  float softness = 0.5f;

  Vector3 SortPoint() const override;
  void Emit(DrawList& list) const override;
  void Visit(FieldVisitor& v) override;
};

}  // namespace engine

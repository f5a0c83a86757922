#pragma once
#include <cstdint>
#include <vector>

#include "engine/assets/AssetRef.h"
#include "engine/math/Math.h"
#include "engine/math/Ray.h"
#include "engine/render/PostProcessProfile.h"
#include "engine/scene/Component.h"

namespace engine {

/// Projects the world onto the screen. The camera looks along its
/// transform's forward (+z local) with +y local up; screen points are pixels
/// of the current target (`Screen`) with (0, 0) at the bottom left, y up,
/// and z the distance along the view axis.
class Camera final : public Component {
 public:
  /// Vertical field of view in degrees (perspective only).
  float fieldOfView = 60.f;
  /// Distances of the clip planes along the view axis, in world units.
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.f;
  bool orthographic = false;
  /// Half the vertical extent of the view in world units (orthographic only).
  float orthographicSize = 5.f;
  /// Colour the frame is cleared with when this camera renders.
  Color backgroundColor{0.19f, 0.30f, 0.47f, 1.f};
  /// Layers this camera draws: bit n for layer n (all by default).
  std::uint32_t cullingMask = 0xffffffffu;
  /// Effects the render system draws over the scene this camera shows on
  /// screen, before the overlays (none when unset).
  AssetRef<PostProcessProfile> postProcessProfile;

  /// The first enabled camera tagged "MainCamera", else the first enabled
  /// camera, else null. Cameras count from OnEnable to OnDisable.
  static Camera* main();
  /// Every enabled camera, in the order they were enabled.
  static const std::vector<Camera*>& allCameras() { return cameras_; }

  /// Screen pixels of a world point; z is its distance along the view axis
  /// (negative behind the camera).
  Vector3 WorldToScreenPoint(Vector3 world) const;
  /// Viewport coordinates ([0, 1] across the screen) of a world point; z as above.
  Vector3 WorldToViewportPoint(Vector3 world) const;
  /// The world point shown at screen pixel (x, y) at distance z along the view axis.
  Vector3 ScreenToWorldPoint(Vector3 screenWithDepth) const;
  /// The world point shown at viewport point (x, y) at distance z along the view axis.
  Vector3 ViewportToWorldPoint(Vector3 viewport) const;
  /// The ray from the near plane through a screen pixel, direction of unit length.
  Ray ScreenPointToRay(Vector2 screen) const;
  Ray ScreenPointToRay(Vector3 screen) const { return ScreenPointToRay(Vector2(screen.x, screen.y)); }

  /// Width over height of the current target.
  float aspect() const;

  void Visit(FieldVisitor& v) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  /// View-space point (x right, y up, z forward) to viewport coordinates.
  Vector3 ViewToViewport(Vector3 view) const;
  Vector3 ViewportToView(Vector3 viewport) const;

  static inline std::vector<Camera*> cameras_;
};

}  // namespace engine

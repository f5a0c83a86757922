#pragma once
#include "engine/scene/Handle.h"
#include "engine/vcam/FollowZoom.h"

namespace Quenvar::Sdk::VCamera {

/// Switches a follow zoom between its default framing (width 0: off) and
/// the zoomed framing (width 100).
class VCameraFollowZoom {
 public:
  /// Sets the zoom's width to the default at once.
  explicit VCameraFollowZoom(engine::FollowZoom& zoom);
  /// Throws NullReferenceException once the zoom is destroyed.
  void SetIsZoomMode(bool isZoom);

 private:
  engine::Handle<engine::FollowZoom> _zoom;
  float _defaultWidth = 0.f;
  float _zoomWidth = 100.f;
};

}  // namespace Quenvar::Sdk::VCamera

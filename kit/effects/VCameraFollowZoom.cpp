/*
 * Toggles a camera zoom by writing one of two widths to the engine component it holds.
 */
#include "kit/effects/VCameraFollowZoom.h"

namespace Quenvar::Sdk::VCamera {

VCameraFollowZoom::VCameraFollowZoom(engine::FollowZoom& zoom) : _zoom(zoom) { _zoom->width = _defaultWidth; }

void VCameraFollowZoom::SetIsZoomMode(bool isZoom) { _zoom->width = isZoom ? _zoomWidth : _defaultWidth; }

}  // namespace Quenvar::Sdk::VCamera

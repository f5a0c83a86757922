#pragma once
#include <functional>

#include "engine/math/Math.h"
#include "kit/ui/UIItemExplosionCommand.h"

namespace Quenvar::SDK {

/// One pool of reward icons of one kind.
class IUIItemExplosion {
 public:
  virtual ~IUIItemExplosion() = default;
  /// Launches the command's icons from around `start` (within `radius`) to
  /// `end`. `pause` is each icon's largest random delay as a fraction of
  /// `duration` (seconds of flight); `scale` x is the start scale, y the
  /// end scale. `onReachEnd` (may be empty) runs at every landing from now
  /// on, also for icons of an earlier burst still flying.
  virtual void Play(const ::Quenvar::IDS::UIItemExplosionCommand& command, float radius, float pause,
                    float duration, engine::Vector2 scale, engine::Vector3 start, engine::Vector3 end,
                    std::function<void()> onReachEnd) = 0;
  /// Deactivates every icon; pending starts and running flights go on.
  virtual void Hide() = 0;
};

}  // namespace Quenvar::SDK

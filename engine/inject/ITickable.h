#pragma once

namespace engine {

/// A service the container ticks once every frame, after components' Update.
class ITickable {
 public:
  virtual ~ITickable() = default;
  virtual void Tick() = 0;
};

/// A service the container ticks once every frame, after LateUpdate.
class ILateTickable {
 public:
  virtual ~ILateTickable() = default;
  virtual void LateTick() = 0;
};

}  // namespace engine

#pragma once

namespace engine {
class GameObject;
}

namespace Quenvar::Game {

/// Holds one empty scene object that services can parent things under.
class IGoSurrogate {
 public:
  virtual ~IGoSurrogate() = default;
  /// The held object; null once it has been destroyed (its scene ended).
  virtual engine::GameObject* Go() const = 0;
};

}  // namespace Quenvar::Game

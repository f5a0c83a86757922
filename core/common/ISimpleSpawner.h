#pragma once

namespace Quenvar::SDK {

/// Spawns one kind of component from a template it already knows.
template <class T>
class ISimpleSpawner {
 public:
  virtual ~ISimpleSpawner() = default;
  /// A new injected copy's T; the caller owns the copy.
  virtual T& Create() = 0;
};

}  // namespace Quenvar::SDK

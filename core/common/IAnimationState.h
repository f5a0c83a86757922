#pragma once
#include "engine/rx/Observable.h"

namespace Quenvar::Game {

/// One value per member of the enumeration I, with announcements of when a
/// member's animation starts and ends. Main thread only.
template <class I, class V>
class IAnimationState {
 public:
  virtual ~IAnimationState() = default;
  /// The member's value.
  virtual V Get(I id) const = 0;
  /// Stores the member's value; announces nothing.
  virtual void Set(I id, V data) = 0;
  /// Delivers the member's current value to its run observers before returning.
  virtual void Run(I id) = 0;
  /// Delivers the member's current value to its finish observers before returning.
  virtual void Finish(I id) = 0;
  /// The values of later `Run` calls of `id` only; no replay.
  virtual engine::rx::Observable<V> GetRunObservable(I id) const = 0;
  /// The values of later `Finish` calls of `id` only; no replay.
  virtual engine::rx::Observable<V> GetFinishObservable(I id) const = 0;
};

}  // namespace Quenvar::Game

#pragma once
#include "engine/rx/Observable.h"

namespace Quenvar::SDK {

/// A slot where one object announces itself to whoever waits for it. T is
/// how the object is carried: a pointer or a handle, null meaning "none".
template <class T>
class IRegisterSelf {
 public:
  virtual ~IRegisterSelf() = default;
  /// Makes `self` the current value and publishes it, also when it equals
  /// the previous one.
  virtual void Register(T self) = 0;
  /// A subscriber receives the current value at once (null included), then
  /// every later `Register`.
  virtual engine::rx::Observable<T> Observable() const = 0;
  /// `Observable` without null values.
  virtual engine::rx::Observable<T> NotNullObservable() const = 0;
  /// The current value.
  virtual T Current() const = 0;
};

}  // namespace Quenvar::SDK

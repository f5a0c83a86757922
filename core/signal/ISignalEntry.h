#pragma once
#include <typeindex>
#include <typeinfo>

#include "core/signal/ISignalDispatcher.h"
#include "engine/rx/Observable.h"

namespace Quenvar::SDK {

/// The untyped view of one bus slot, internal to the bus.
class ISignalEntry {
 public:
  virtual ~ISignalEntry() = default;

  /// The slot's stream when U is its message type, else the empty stream.
  template <class U>
  engine::rx::Observable<U> UnwrapObservable() const {
    const void* stream = FindObservable(std::type_index(typeid(U)));
    return stream ? *static_cast<const engine::rx::Observable<U>*>(stream) : engine::rx::Observable<U>();
  }
  /// The slot itself when U is its message type, else null.
  template <class U>
  ISignalDispatcher<U>* UnwrapDispatcher() {
    return static_cast<ISignalDispatcher<U>*>(FindDispatcher(std::type_index(typeid(U))));
  }

 protected:
  /// The address of the slot's `Observable<T>` when `type` is T, else null.
  virtual const void* FindObservable(std::type_index type) const = 0;
  /// The slot as `ISignalDispatcher<T>*` when `type` is T, else null.
  virtual void* FindDispatcher(std::type_index type) = 0;
};

}  // namespace Quenvar::SDK

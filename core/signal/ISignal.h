#pragma once
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

#include "core/signal/ISignalDispatcher.h"
#include "core/signal/ISignalEntry.h"
#include "core/signal/SignalWrapper.h"
#include "engine/Exceptions.h"
#include "engine/rx/Observable.h"

namespace Quenvar::SDK {

namespace detail {

/// The not-null filter: a value that compares equal to `nullptr` (raw and
/// smart pointers, handles) is null; a value type never is.
template <class T>
bool IsNotNull(const T& value) {
  if constexpr (requires(const T& v) { v == nullptr; }) {
    return !(value == nullptr);
  } else {
    return true;
  }
}

}  // namespace detail

/// The typed signal bus: one slot per message type (the exact type; a
/// derived type is another slot than its base), created on the first request
/// for that type and kept for the bus's whole life. A slot holds the last
/// published value, at first the zero value `T{}`. Reference messages are
/// carried as pointers or `std::shared_ptr`; the bus never frees or changes
/// what they point to. Main thread only; the bus catches nothing.
///
/// Components ask once, at injection, and keep what they get: each call
/// costs one lookup by type.
class ISignal {
 public:
  using EntryFactory = std::unique_ptr<ISignalEntry> (*)();

  virtual ~ISignal() = default;

  /// The slot's stream (the same handle on every call): a subscriber receives
  /// the current value during Subscribe, then every later publication.
  template <class T>
  engine::rx::Observable<T> GetObservable() {
    auto stream = Entry<T>().template UnwrapObservable<T>();
    if (stream.IsEmpty()) throw engine::InvalidCastException(Mismatch<T>());
    return stream;
  }
  /// `GetObservable<T>()` without null values: for pointer-like T a null
  /// current value is not handed to a new subscriber and null publications
  /// are dropped; for a value type nothing is dropped.
  template <class T>
  engine::rx::Observable<T> GetObservableNotNull() {
    return GetObservable<T>().Where(&detail::IsNotNull<T>);
  }
  /// The publishing side of the slot: the slot itself, the same object on
  /// every call, valid as long as the bus.
  template <class T>
  ISignalDispatcher<T>& GetDispatcher() {
    auto* dispatcher = Entry<T>().template UnwrapDispatcher<T>();
    if (!dispatcher) throw engine::InvalidCastException(Mismatch<T>());
    return *dispatcher;
  }

  /// The type-erased hook behind the three operations: the slot of `type`,
  /// made with `factory` (and kept) when absent. Callers use the typed
  /// operations above.
  virtual ISignalEntry& GetSignalEntry(std::type_index type, EntryFactory factory) = 0;

 private:
  template <class T>
  ISignalEntry& Entry() {
    static_assert(std::is_same_v<T, std::remove_cvref_t<T>> && std::is_object_v<T>,
                  "bus message types are plain object types (no const, volatile or reference)");
    return GetSignalEntry(std::type_index(typeid(T)), &MakeEntry<T>);
  }
  template <class T>
  static std::unique_ptr<ISignalEntry> MakeEntry() {
    return std::make_unique<SignalWrapper<T>>();
  }
  template <class T>
  static std::string Mismatch() {
    return std::string("signal slot does not hold ") + typeid(T).name();
  }
};

}  // namespace Quenvar::SDK

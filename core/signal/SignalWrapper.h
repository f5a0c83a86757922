#pragma once
#include <typeindex>
#include <typeinfo>

#include "core/signal/ISignalDispatcher.h"
#include "core/signal/ISignalEntry.h"
#include "engine/rx/BehaviorSubject.h"
#include "engine/rx/Observable.h"

namespace Quenvar::SDK {

/// The slot of message type T, internal to the bus: a last-value subject
/// that starts at the zero value `T{}` and is never ended.
template <class T>
class SignalWrapper final : public ISignalEntry, public ISignalDispatcher<T> {
 public:
  SignalWrapper() : _subject(T{}), _stream(_subject.AsObservable()) {}
  SignalWrapper(const SignalWrapper&) = delete;
  SignalWrapper& operator=(const SignalWrapper&) = delete;

  T Value() const override { return _subject.Value(); }
  void Value(const T& value) override { _subject.OnNext(value); }

 protected:
  const void* FindObservable(std::type_index type) const override {
    return type == std::type_index(typeid(T)) ? &_stream : nullptr;
  }
  void* FindDispatcher(std::type_index type) override {
    return type == std::type_index(typeid(T)) ? static_cast<ISignalDispatcher<T>*>(this) : nullptr;
  }

 private:
  engine::rx::BehaviorSubject<T> _subject;
  engine::rx::Observable<T> _stream;
};

}  // namespace Quenvar::SDK

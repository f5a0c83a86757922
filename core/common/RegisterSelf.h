#pragma once
#include <memory>

#include "core/common/IRegisterSelf.h"
#include "engine/inject/Container.h"
#include "engine/rx/BehaviorSubject.h"

namespace Quenvar::SDK {

/// `IRegisterSelf<T>` over a last-value stream.
template <class T>
class RegisterSelf final : public IRegisterSelf<T> {
 public:
  explicit RegisterSelf(T start) : _subject(std::move(start)) {}

  void Register(T self) override { _subject.OnNext(self); }
  engine::rx::Observable<T> Observable() const override { return _subject.AsObservable(); }
  engine::rx::Observable<T> NotNullObservable() const override {
    return _subject.AsObservable().Where([](const T& value) { return !(value == nullptr); });
  }
  T Current() const override { return _subject.Value(); }

  /// A `RegisterSelf<T>` starting at null, owned by `container` and bound as
  /// its `IRegisterSelf<T>`.
  static RegisterSelf& Bind(engine::inject::Container& container) {
    return container.BindOwned<IRegisterSelf<T>>(std::make_unique<RegisterSelf>(T{}));
  }

 private:
  engine::rx::BehaviorSubject<T> _subject;
};

}  // namespace Quenvar::SDK

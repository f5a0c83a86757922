#pragma once
#include "engine/rx/Disposable.h"

namespace Quenvar::SDK {

/// Holds at most one disposable: replacing it ends the old one first.
class AutoDisposableOne {
 public:
  AutoDisposableOne() = default;
  AutoDisposableOne(const AutoDisposableOne&) = delete;
  AutoDisposableOne& operator=(const AutoDisposableOne&) = delete;

  /// Disposes the held item, if any, then holds `item`.
  void Replace(engine::rx::Disposable item) {
    engine::rx::Disposable old = std::move(_held);
    _held = std::move(item);
    old.Dispose();
  }
  /// Disposes the held item, if any, and forgets it.
  void Dispose() {
    engine::rx::Disposable old = std::move(_held);
    _held = engine::rx::Disposable();
    old.Dispose();
  }

 private:
  engine::rx::Disposable _held;
};

}  // namespace Quenvar::SDK

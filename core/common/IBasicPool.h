#pragma once
#include <cstdint>
#include <vector>

#include "core/common/BasicPoolState.h"
#include "engine/rx/Observable.h"
#include "engine/scene/Handle.h"

namespace Quenvar::SDK::BasicPool {

/// Puts every item of a pool back.
class IBasicPoolRecycleAll {
 public:
  virtual ~IBasicPoolRecycleAll() = default;
  virtual void RecycleAll() = 0;
};

/// The same operation under another name; nothing implements it.
class IPoolRecycleAll {
 public:
  virtual ~IPoolRecycleAll() = default;
  virtual void RecycleAll() = 0;
};

/// What a basic pool needs of its items.
class IBasicPoolItem {
 public:
  virtual ~IBasicPoolItem() = default;
  /// Called once, right after the pool made the item.
  virtual void PoolInit() = 0;
  /// Called when the item goes back into the pool.
  virtual void Recycle() = 0;
  /// True while the item is in the pool.
  virtual bool IsRecycled() const = 0;
};

/// A stack of pre-built items taken out and put back, with take-out accounting.
template <class T>
class IBasicPool : public IBasicPoolRecycleAll {
 public:
  /// A free item; throws engine::SystemException "pool is empty" when none is left.
  virtual T& Get() = 0;
  /// Every item ever built, in creation order.
  virtual const std::vector<engine::Handle<T>>& All() const = 0;
  /// Puts an item taken from this pool back (nothing for one already back).
  virtual void Recycle(T& item) = 0;
  virtual bool IsEmpty() const = 0;
  /// The state now, then after every take and put back.
  virtual engine::rx::Observable<BasicPoolState> ObservableState() const = 0;
  virtual std::int32_t OutOfPoolCount() const = 0;
  virtual std::int32_t PoolSize() const = 0;
};

}  // namespace Quenvar::SDK::BasicPool

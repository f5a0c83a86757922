#pragma once
#include <cstdint>
#include <functional>
#include <type_traits>
#include <vector>

#include "engine/Exceptions.h"
#include "engine/assets/Template.h"
#include "engine/scene/Handle.h"

namespace Quenvar::SDK {

/// What a `SinglePoolComponent` tells its items.
class ISinglePoolEntry {
 public:
  virtual ~ISinglePoolEntry() = default;
  /// The item went into the pool.
  virtual void InPool() = 0;
  /// The item was taken out.
  virtual void OutPool() = 0;
};

/// A plain stack of items of one template.
template <class T>
class ISinglePoolComponent {
 public:
  virtual ~ISinglePoolComponent() = default;
  /// The item on top; throws InvalidOperationException when the pool is empty.
  virtual T& Get() = 0;
  /// Puts an item on top (no duplicate check).
  virtual void Put(T& entry) = 0;
  virtual bool HaveItem() const = 0;
};

template <class T>
class SinglePoolComponent final : public ISinglePoolComponent<T> {
  static_assert(std::is_base_of_v<ISinglePoolEntry, T> && std::is_base_of_v<engine::Object, T>,
                "pooled items are components implementing ISinglePoolEntry");

 public:
  using Factory = std::function<T&(const engine::Template&)>;

  /// Makes `copy` items, each told `InPool` and pushed.
  SinglePoolComponent(const engine::Template& template_, std::int32_t copy, const Factory& factory) {
    _pool.reserve(static_cast<std::size_t>(std::max(copy, 0)));
    for (std::int32_t i = 0; i < copy; ++i) {
      T& item = factory(template_);
      item.InPool();
      _pool.emplace_back(item);
    }
  }

  T& Get() override {
    if (_pool.empty()) throw engine::InvalidOperationException("Stack empty.");
    engine::Handle<T> top = _pool.back();
    _pool.pop_back();
    T& item = *top;  // a destroyed item throws NullReferenceException
    item.OutPool();
    return item;
  }

  void Put(T& entry) override {
    entry.InPool();
    _pool.emplace_back(entry);
  }

  bool HaveItem() const override { return !_pool.empty(); }

 private:
  std::vector<engine::Handle<T>> _pool;
};

}  // namespace Quenvar::SDK

#pragma once
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "core/common/ICircularPool.h"
#include "core/common/ICircularPoolItem.h"
#include "engine/Exceptions.h"
#include "engine/assets/Template.h"
#include "engine/inject/IFactory.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

namespace Quenvar::SDK::CircularPool {

/// A ring of `size` components copied from one template through a
/// template-to-component factory. `Get` steps the ring first, so the first
/// `Get` after construction or `Reset` hands out the item at position 1
/// (position 0 in a one-item ring).
template <class T>
class CircularPool final : public ICircularPool<T> {
  static_assert(std::is_base_of_v<ICircularPoolItem, T> && std::is_base_of_v<engine::Object, T>,
                "pooled items are components implementing ICircularPoolItem");

 public:
  using Factory = engine::inject::IFactory<T&, const engine::Template&>;

  /// Builds nothing yet (see `Instantiate`); `factory` must outlive the pool.
  /// Throws ArgumentOutOfRangeException for a negative size.
  CircularPool(std::int32_t size, Factory& factory) : _size(size), _maxIndex(size - 1), _factory(factory) {
    if (size < 0)
      throw engine::ArgumentOutOfRangeException("pool size " + std::to_string(size) + " is negative");
  }

  /// Builds the ring: `_size` copies of `template_`, each told `CircularInit`
  /// as it is made. Call once before `Get`. A factory that cannot make a T
  /// throws its own error and leaves the pool without items (the copies made
  /// before stay in the scene).
  void Instantiate(const engine::Template& template_) { _pool = Build(template_); }

  /// Throws NullReferenceException before `Instantiate`,
  /// IndexOutOfRangeException on an empty ring, and NullReferenceException
  /// when the item's object was destroyed by someone else.
  T& Get() override {
    if (!_built) throw engine::NullReferenceException("the circular pool was not instantiated");
    if (_pool.empty()) throw engine::IndexOutOfRangeException("the circular pool has no items");
    _index = _index + 1 > _maxIndex ? 0 : _index + 1;
    T& item = *_pool[static_cast<std::size_t>(_index)];
    item.CircularReset();
    return item;
  }

  /// `CircularReset` on every live item in ring order, then the ring starts again.
  void Reset() override {
    for (auto& item : _pool)
      if (T* t = item.get()) t->CircularReset();
    _index = 0;
  }

  /// Destroys the objects of the current items (freed at the end of the
  /// frame; destroyed items need no reset), then builds `_size` new ones from
  /// `template_` as `Instantiate` does.
  void Replace(const engine::Template& template_) override {
    std::vector<engine::Handle<T>> old;
    old.swap(_pool);
    for (auto& item : old)
      if (T* t = item.get()) engine::Destroy(static_cast<const ICircularPoolItem&>(*t).gameObject());
    Reset();
    _pool = Build(template_);
  }

 private:
  std::vector<engine::Handle<T>> Build(const engine::Template& template_) {
    std::vector<engine::Handle<T>> items;
    items.reserve(static_cast<std::size_t>(_size));
    _built = false;
    for (std::int32_t i = 0; i < _size; ++i) {
      T& item = _factory.Create(template_);
      item.CircularInit();
      items.emplace_back(item);
    }
    _built = true;
    return items;
  }

  std::int32_t _size;
  std::int32_t _maxIndex;
  std::int32_t _index = 0;
  bool _built = false;
  std::vector<engine::Handle<T>> _pool;
  Factory& _factory;
};

}  // namespace Quenvar::SDK::CircularPool

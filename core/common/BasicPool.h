#pragma once
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "core/common/IBasicPool.h"
#include "engine/Exceptions.h"
#include "engine/assets/Template.h"
#include "engine/inject/IFactory.h"
#include "engine/rx/BehaviorSubject.h"
#include "engine/scene/Handle.h"

namespace Quenvar::SDK::BasicPool {

/// A stack of `size` components copied from one template. Taking and putting
/// back publish the new state and allocate nothing.
template <class T>
class BasicPool final : public IBasicPool<T> {
  static_assert(std::is_base_of_v<IBasicPoolItem, T> && std::is_base_of_v<engine::Object, T>,
                "pooled items are components implementing IBasicPoolItem");

 public:
  using Factory = engine::inject::IFactory<T&, const engine::Template&>;

  /// Builds nothing yet (see `Instantiate`); the state starts at (size, 0).
  /// `factory` must outlive the pool. Throws ArgumentOutOfRangeException for
  /// a negative size.
  BasicPool(std::int32_t size, Factory& factory)
      : _templateToComponentFactory(factory), _size(size), _subjectState(BasicPoolState{size, 0}) {
    if (size < 0)
      throw engine::ArgumentOutOfRangeException("pool size " + std::to_string(size) + " is negative");
    _pool.resize(static_cast<std::size_t>(size));
    _original.resize(static_cast<std::size_t>(size));
  }

  /// Makes every item, tells each `PoolInit`, and puts them all in the pool.
  void Instantiate(const engine::Template& template_) {
    for (std::int32_t i = 0; i < _size; ++i) {
      T& item = _templateToComponentFactory.Create(template_);
      item.PoolInit();
      _pool[static_cast<std::size_t>(i)] = item;
      _original[static_cast<std::size_t>(i)] = item;
    }
    _poolIndex = _size;
    _originalIndex = _size;
  }

  /// The item on top of the stack; the item itself is not told. Throws
  /// SystemException "pool is empty", changing nothing, when none is free.
  T& Get() override {
    if (_poolIndex <= 0) throw engine::SystemException("pool is empty");
    --_poolIndex;
    _subjectState.OnNext(_subjectState.Value().IncUse(1));
    return *_pool[static_cast<std::size_t>(_poolIndex)];
  }

  const std::vector<engine::Handle<T>>& All() const override { return _original; }

  /// Nothing for an item already back. Putting back more than was taken out
  /// (an item of another pool) throws IndexOutOfRangeException, changing nothing.
  void Recycle(T& item) override {
    if (item.IsRecycled()) return;
    if (_poolIndex >= _size) throw engine::IndexOutOfRangeException("the basic pool is already full");
    _pool[static_cast<std::size_t>(_poolIndex)] = item;
    ++_poolIndex;
    item.Recycle();
    _subjectState.OnNext(_subjectState.Value().IncUse(-1));
  }

  /// Every item back at its own slot and told `Recycle`, out or not.
  void RecycleAll() override {
    for (std::int32_t i = 0; i < _originalIndex; ++i) {
      auto& item = _original[static_cast<std::size_t>(i)];
      _pool[static_cast<std::size_t>(i)] = item;
      item->Recycle();
    }
    _poolIndex = _originalIndex;
    _subjectState.OnNext(_subjectState.Value().SetUse(0));
  }

  bool IsEmpty() const override { return _poolIndex <= 0; }
  engine::rx::Observable<BasicPoolState> ObservableState() const override {
    return _subjectState.AsObservable();
  }
  std::int32_t OutOfPoolCount() const override { return _size - _poolIndex; }
  std::int32_t PoolSize() const override { return _size; }

 private:
  std::vector<engine::Handle<T>> _pool;
  std::vector<engine::Handle<T>> _original;
  std::int32_t _poolIndex = 0;
  std::int32_t _originalIndex = 0;
  Factory& _templateToComponentFactory;
  std::int32_t _size;
  engine::rx::BehaviorSubject<BasicPoolState> _subjectState;
};

}  // namespace Quenvar::SDK::BasicPool

#pragma once
#include <map>
#include <memory>

#include "core/common/CircularPool.h"
#include "core/common/ICircularPoolList.h"
#include "engine/Exceptions.h"

namespace Quenvar::SDK::CircularPool {

/// A circular pool per row of a setting, built and instantiated at
/// construction, in row order. Keys need `<`.
template <class K, class T>
class CircularPoolList final : public ICircularPoolList<K, T> {
 public:
  /// Throws ArgumentException for a key that repeats (the pools built before
  /// it keep their items in the scene). `factory` must outlive the list.
  CircularPoolList(const ICircularPoolListSetting<K>& setting, typename CircularPool<T>::Factory& factory) {
    for (std::int32_t index = 0; index < setting.Count(); ++index) {
      auto pool = std::make_unique<CircularPool<T>>(setting.Copy(index), factory);
      pool->Instantiate(setting.Template(index));
      if (!_dic.emplace(setting.GetKey(index), std::move(pool)).second)
        throw engine::ArgumentException("An item with the same key has already been added.");
    }
  }

  ICircularPool<T>& Get(const K& key) override {
    auto it = _dic.find(key);
    if (it == _dic.end()) throw engine::SystemException("The given key was not present in the dictionary.");
    return *it->second;
  }

  void Reset() override {
    for (auto& [key, pool] : _dic) pool->Reset();
  }

 private:
  std::map<K, std::unique_ptr<CircularPool<T>>> _dic;
};

}  // namespace Quenvar::SDK::CircularPool

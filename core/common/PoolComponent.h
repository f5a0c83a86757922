#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/Exceptions.h"
#include "engine/assets/AssetRef.h"
#include "engine/assets/FieldVisitor.h"
#include "engine/assets/Template.h"
#include "engine/scene/Handle.h"

namespace Quenvar::SDK {

/// Takes a pooled item back by its slot.
class IPoolSendBack {
 public:
  virtual ~IPoolSendBack() = default;
  /// Makes the item of slot `id` free again (no duplicate check).
  virtual void SendBack(std::int32_t id) = 0;
};

/// What a `PoolComponent` needs of its items.
class IPoolEntry {
 public:
  virtual ~IPoolEntry() = default;
  /// Called once, after `SetOriginPool`.
  virtual void InitFromPool() = 0;
  /// The item's slot and the pool it returns itself to with `SendBack(id)`.
  virtual void SetOriginPool(std::int32_t id, IPoolSendBack& sendBack) = 0;
};

/// One configuration row: a template and the type id its copies go under.
template <class TID>
struct PoolComponentConfig {
  engine::AssetRef<engine::Template> source;
  TID typeId{};
  void Visit(engine::FieldVisitor& v) {
    engine::Field(v, "source", source);
    engine::Field(v, "typeId", typeId);
  }
};

/// Items of several templates addressed by type id.
template <class T, class TID>
class IPoolComponent {
 public:
  virtual ~IPoolComponent() = default;
  /// A free item of that id (the one sent back last).
  virtual T& Get(const TID& typeId) = 0;
  /// Takes every free item of that id, the one sent back last first.
  virtual std::vector<T*> GetAll(const TID& typeId) = 0;
  /// No such id, or no free item of it.
  virtual bool IsEmpty(const TID& id) const = 0;
};

namespace detail {
/// The text of an id in failure messages.
template <class TID>
std::string IdText(const TID& id) {
  if constexpr (std::is_enum_v<TID>) {
    return std::to_string(static_cast<std::int64_t>(id));
  } else if constexpr (std::is_arithmetic_v<TID>) {
    return std::to_string(id);
  } else {
    return std::string(id);
  }
}
}  // namespace detail

/// `copy` items per configuration row, each row under its own type id.
/// Free slots are kept per id as a stack. Ids need `<`.
template <class T, class TID>
class PoolComponent final : public IPoolComponent<T, TID>, public IPoolSendBack {
  static_assert(std::is_base_of_v<IPoolEntry, T> && std::is_base_of_v<engine::Object, T>,
                "pooled items are components implementing IPoolEntry");

 public:
  using Factory = std::function<T&(const engine::Template&, const TID&)>;

  /// Makes every item in row order, telling each its slot and this pool, then
  /// `InitFromPool`. A repeated id throws ArgumentException (the items made
  /// before stay in the scene). The pool must not move once built.
  PoolComponent(const std::vector<PoolComponentConfig<TID>>& config, std::int32_t copy,
                const Factory& factory) {
    const std::size_t slots = static_cast<std::size_t>(std::max(copy, 0)) * config.size();
    _components.reserve(slots);
    _ids.reserve(slots);
    std::int32_t slot = 0;
    for (const PoolComponentConfig<TID>& row : config) {
      if (_componentsIndex.count(row.typeId))
        throw engine::ArgumentException(
            "different template objects cannot be added to the pool under the same id " +
            detail::IdText(row.typeId));
      auto& stack = _componentsIndex[row.typeId];
      stack.reserve(static_cast<std::size_t>(std::max(copy, 0)));
      for (std::int32_t i = 0; i < copy; ++i) {
        T& item = factory(*row.source, row.typeId);
        _components.emplace_back(item);
        _ids.push_back(row.typeId);
        stack.push_back(slot);
        item.SetOriginPool(slot, *this);
        item.InitFromPool();
        ++slot;
      }
    }
  }
  PoolComponent(const PoolComponent&) = delete;
  PoolComponent& operator=(const PoolComponent&) = delete;

  /// Throws SystemException "items with type {0} is not in pool" for an
  /// unknown id and "item with type {0} dont have object left" when none is free.
  T& Get(const TID& typeId) override {
    auto& stack = StackOf(typeId);
    if (stack.empty())
      throw engine::SystemException("item with type " + detail::IdText(typeId) + " dont have object left");
    std::int32_t slot = stack.back();
    stack.pop_back();
    return *_components[static_cast<std::size_t>(slot)];  // a destroyed item throws NullReferenceException
  }

  /// Throws like `Get` for an unknown id.
  std::vector<T*> GetAll(const TID& typeId) override {
    auto& stack = StackOf(typeId);
    std::vector<T*> out;
    out.reserve(stack.size());
    for (auto it = stack.rbegin(); it != stack.rend(); ++it)
      out.push_back(&*_components[static_cast<std::size_t>(*it)]);
    stack.clear();
    return out;
  }

  /// Throws IndexOutOfRangeException for a slot outside the pool.
  void SendBack(std::int32_t id) override {
    if (id < 0 || static_cast<std::size_t>(id) >= _ids.size())
      throw engine::IndexOutOfRangeException("pool slot " + std::to_string(id) + " is outside the pool");
    _componentsIndex[_ids[static_cast<std::size_t>(id)]].push_back(id);
  }

  bool IsEmpty(const TID& id) const override {
    auto it = _componentsIndex.find(id);
    return it == _componentsIndex.end() || it->second.empty();
  }

 private:
  std::vector<std::int32_t>& StackOf(const TID& typeId) {
    auto it = _componentsIndex.find(typeId);
    if (it == _componentsIndex.end())
      throw engine::SystemException("items with type " + detail::IdText(typeId) + " is not in pool");
    return it->second;
  }

  std::map<TID, std::vector<std::int32_t>> _componentsIndex;
  std::vector<engine::Handle<T>> _components;
  std::vector<TID> _ids;
};

}  // namespace Quenvar::SDK

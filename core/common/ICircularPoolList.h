#pragma once
#include <cstdint>

#include "core/common/ICircularPool.h"

namespace engine {
class Template;
}

namespace Quenvar::SDK::CircularPool {

/// One circular pool per key.
template <class K, class T>
class ICircularPoolList {
 public:
  virtual ~ICircularPoolList() = default;
  /// The pool stored under `key`; throws engine::SystemException for a key not stored.
  virtual ICircularPool<T>& Get(const K& key) = 0;
  /// Resets every pool.
  virtual void Reset() = 0;
};

/// The rows a `CircularPoolList` is built from: per row a key, a template
/// and a pool size. K is the key type.
template <class K>
class ICircularPoolListSetting {
 public:
  virtual ~ICircularPoolListSetting() = default;
  virtual std::int32_t Count() const = 0;
  /// The pool size of row `index`.
  virtual std::int32_t Copy(std::int32_t index) const = 0;
  /// The template of row `index`; it must outlive the list's construction.
  virtual const engine::Template& Template(std::int32_t index) const = 0;
  virtual K GetKey(std::int32_t i) const = 0;
};

}  // namespace Quenvar::SDK::CircularPool

#pragma once
#include <utility>

#include "core/storage/IDao.h"

namespace Quenvar::SDK {

/// An IDao kept in memory only; it starts at its default and stores nothing.
template <class T>
class FakeDao final : public IDao<T> {
 public:
  explicit FakeDao(T defVal) : _value(std::move(defVal)) {}

  T Value() override { return _value; }
  void Value(const T& value) override { _value = value; }

 private:
  T _value;
};

}  // namespace Quenvar::SDK

#pragma once
#include <memory>

namespace Quenvar::SDK {

/// Makes plain objects of one class with their dependencies resolved.
template <class T>
class IZClassFactory {
 public:
  virtual ~IZClassFactory() = default;
  /// A new T, owned by the caller.
  virtual std::unique_ptr<T> Create() = 0;
};

}  // namespace Quenvar::SDK

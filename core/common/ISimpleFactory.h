#pragma once

namespace Quenvar::SDK {

/// Makes one kind of component from a template it already knows.
template <class T>
class ISimpleFactory {
 public:
  virtual ~ISimpleFactory() = default;
  /// A new injected copy's T; the caller owns the copy.
  virtual T& Create() = 0;
};

}  // namespace Quenvar::SDK

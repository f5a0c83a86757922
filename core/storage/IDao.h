#pragma once

namespace Quenvar::SDK {

/// One typed value under one fixed key. Sends no change notice: owners that
/// need one publish their own stream.
template <class T>
class IDao {
 public:
  virtual ~IDao() = default;
  /// The current value (the default when nothing is stored).
  virtual T Value() = 0;
  /// Replaces the value.
  virtual void Value(const T& value) = 0;
};

}  // namespace Quenvar::SDK

#pragma once
#include <vector>

namespace Quenvar::SDK {

/// The data side of a recycling list of T.
template <class T>
class IQvScroller {
 public:
  virtual ~IQvScroller() = default;
  /// Appends every element, in order.
  virtual void AddData(const std::vector<T>& data) = 0;
  virtual void AddData(const T& data) = 0;
  /// Empties the list.
  virtual void Reset() = 0;
  /// Shows the list again from the top.
  virtual void Refresh() = 0;
};

/// A row view of a recycling list: shows the row's items from `startIndex`.
template <class T>
class IQvScrollerCell {
 public:
  virtual ~IQvScrollerCell() = default;
  /// `data` is the whole list, valid until the next change of the list.
  virtual void SetData(const std::vector<T>& data, int startIndex) = 0;
};

}  // namespace Quenvar::SDK

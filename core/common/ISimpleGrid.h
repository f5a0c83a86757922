#pragma once
#include "engine/math/Math.h"
#include "engine/rx/Observable.h"

namespace Quenvar::SDK {

/// A fixed rectangular grid stored row by row: cell (x, y) is index x + y × Width.
template <class T>
class ISimpleGrid {
 public:
  virtual ~ISimpleGrid() = default;

  /// Cells per row.
  virtual int Width() const = 0;
  /// Number of rows.
  virtual int Height() const = 0;
  /// Number of cells (Width × Height); valid indexes are [0, MaxIndex).
  virtual int MaxIndex() const = 0;
  /// The indexes written by Put, filtered to `index`: a subscriber receives
  /// `index` at once when that cell was the last one written, then on every
  /// later Put of that cell.
  virtual engine::rx::Observable<int> Observable(int index) const = 0;
  /// Cell (x, y); throws engine::IndexOutOfRangeException when its index is outside [0, MaxIndex).
  virtual T Get(int x, int y) const = 0;
  /// Writes cell (x, y) and announces it; same index rule as Get.
  virtual void Put(int x, int y, T data) = 0;
  /// Cell i; throws engine::IndexOutOfRangeException outside [0, MaxIndex).
  virtual T Get(int i) const = 0;
  /// Writes cell i and announces it, also when the value is unchanged; same index rule as Get.
  virtual void Put(int i, T val) = 0;
  /// Negation of IsInBound(x, y).
  virtual bool IsOutBound(int x, int y) const = 0;
  /// index >= MaxIndex; a negative index is not reported.
  virtual bool IsOutBound(int index) const = 0;
  /// 0 <= x < Width and 0 <= y < Height.
  virtual bool IsInBound(int x, int y) const = 0;
  /// x + y × Width, unchecked (wraps around like 32-bit arithmetic).
  virtual int GetIndex(int i, int i1) const = 0;
  /// (j mod Width, j div Width) for j = index mod MaxIndex (sign of index);
  /// throws engine::IndexOutOfRangeException on a grid without cells.
  virtual engine::Vector2Int GetVecFromIndex(int index) const = 0;
  /// Left-right mirror when x, then top-bottom mirror when y; announces nothing.
  virtual void Mirror(bool x, bool y) = 0;
};

}  // namespace Quenvar::SDK

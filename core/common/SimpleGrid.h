#pragma once
#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "core/common/ISimpleGrid.h"
#include "engine/Exceptions.h"
#include "engine/rx/BehaviorSubject.h"

namespace Quenvar::SDK {

/// The row-major grid of ISimpleGrid over one array; value types are copied in and out.
template <class T>
class SimpleGrid final : public ISimpleGrid<T> {
 public:
  /// A grid x wide and y high with every cell set to startVal. Throws
  /// engine::ArgumentOutOfRangeException for a negative size or more cells
  /// than a 32-bit index can address.
  SimpleGrid(int x, int y, T startVal) : _width(x), _height(y), _maxIndex(CellCount(x, y)) {
    _data.assign(static_cast<std::size_t>(_maxIndex), startVal);
  }
  // Copies would share the change stream.
  SimpleGrid(const SimpleGrid&) = delete;
  SimpleGrid& operator=(const SimpleGrid&) = delete;

  int Width() const override { return _width; }
  int Height() const override { return _height; }
  int MaxIndex() const override { return _maxIndex; }

  engine::rx::Observable<int> Observable(int index) const override {
    return _subject.AsObservable().Where([index](int written) { return written == index; });
  }

  T Get(int x, int y) const override { return Get(GetIndex(x, y)); }
  void Put(int x, int y, T data) override { Put(GetIndex(x, y), std::move(data)); }

  T Get(int i) const override { return _data[Checked(i)]; }
  void Put(int i, T val) override {
    _data[Checked(i)] = std::move(val);
    _subject.OnNext(i);
  }

  bool IsOutBound(int x, int y) const override { return !IsInBound(x, y); }
  bool IsOutBound(int index) const override { return index >= _maxIndex; }
  bool IsInBound(int x, int y) const override {
    return x >= 0 && y >= 0 && x <= _width - 1 && y <= _height - 1;
  }

  int GetIndex(int i, int i1) const override {
    // Far-off coordinates wrap instead of overflowing; the index check of Get/Put catches them.
    const auto index =
        static_cast<std::uint32_t>(i) + static_cast<std::uint32_t>(i1) * static_cast<std::uint32_t>(_width);
    return static_cast<int>(index);
  }

  engine::Vector2Int GetVecFromIndex(int index) const override {
    if (_maxIndex == 0) throw engine::IndexOutOfRangeException("grid has no cells");
    const int j = index % _maxIndex;
    return {j % _width, j / _width};
  }

  void Mirror(bool x, bool y) override {
    if (x) {
      const std::vector<T> copy = _data;
      for (int j = 0; j < _height; ++j)
        for (int i = 0; i < _width; ++i) _data[Raw(i, j)] = copy[Raw(_width - 1 - i, j)];
    }
    if (y) {
      const std::vector<T> copy = _data;
      for (int j = 0; j < _height; ++j)
        for (int i = 0; i < _width; ++i) _data[Raw(i, j)] = copy[Raw(i, _height - 1 - j)];
    }
  }

 private:
  static int CellCount(int x, int y) {
    if (x < 0 || y < 0) throw engine::ArgumentOutOfRangeException("grid size must not be negative");
    const auto cells = static_cast<std::int64_t>(x) * y;
    if (cells > INT_MAX) throw engine::ArgumentOutOfRangeException("grid has too many cells");
    return static_cast<int>(cells);
  }

  std::size_t Checked(int i) const {
    if (i < 0 || i >= _maxIndex)
      throw engine::IndexOutOfRangeException("grid index " + std::to_string(i) + " outside [0, " +
                                             std::to_string(_maxIndex) + ")");
    return static_cast<std::size_t>(i);
  }

  std::size_t Raw(int i, int j) const { return static_cast<std::size_t>(i + j * _width); }

  std::vector<T> _data;
  /// Index of the cell written last; -1 before any Put.
  engine::rx::BehaviorSubject<int> _subject{-1};
  int _width;
  int _height;
  int _maxIndex;
};

}  // namespace Quenvar::SDK

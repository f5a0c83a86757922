#pragma once
#include <vector>

#include "engine/math/Math.h"
#include "kit/input/IPath.h"
#include "kit/input/IPathBuilder.h"

namespace Quenvar::Game {

/// A polyline of world points in a fixed array, thinned by a minimum squared
/// spacing: the last point follows the finger while the finger stays within
/// the spacing of the point before it, and a sample beyond that spacing is
/// appended. Once full, the first capacity - 2 points stay fixed and the end
/// of the line keeps following the finger. Allocates only at construction.
class Path final : public IPath, public IPathBuilder {
 public:
  /// `pathMaxSize` points (at least 2 for `Reset` to work; the game uses
  /// 1024), spacing `minSqrDistance` in squared world units. A negative
  /// size throws engine::ArgumentOutOfRangeException.
  Path(int pathMaxSize, float minSqrDistance);

  int LastIndex() const override { return _index - 1; }
  engine::Vector3 Get(int index) const override;
  bool Completed() const override { return _completed; }
  void Completed(bool completed) { _completed = completed; }
  engine::Vector3 LastPoint() const override { return Get(LastIndex()); }

  /// Slots 0 and 1 take `point`, one point in use, `Completed` false. Throws
  /// engine::IndexOutOfRangeException for a capacity below 2.
  void Reset(engine::Vector3 point) override;
  void Add(engine::Vector3 point) override;
  /// Marks the stroke finished; only `Reset` clears it, `Add` still extends.
  void FlagCompleted() { _completed = true; }

 private:
  engine::Vector3& Slot(int index);

  std::vector<engine::Vector3> _paths;
  int _index = 0;
  int _pathMaxIndex;
  float _minSqrDistance;
  bool _completed = false;
};

}  // namespace Quenvar::Game

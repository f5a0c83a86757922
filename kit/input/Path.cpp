/*
 * Stores a stroke in slots allocated once, with _index as the next slot to write. Reset starts a
 * stroke, and Add then either moves the newest point or takes a new slot.
 */
#include "kit/input/Path.h"

#include <string>

#include "engine/Exceptions.h"

namespace Quenvar::Game {

Path::Path(int pathMaxSize, float minSqrDistance)
    : _pathMaxIndex(pathMaxSize - 1), _minSqrDistance(minSqrDistance) {
  // Must precede the cast below, which would turn a negative size into a huge one.
  if (pathMaxSize < 0) throw engine::ArgumentOutOfRangeException("path size " + std::to_string(pathMaxSize));
  _paths.assign(static_cast<std::size_t>(pathMaxSize), engine::Vector3(0, 0, 0));
}

engine::Vector3 Path::Get(int index) const {
  if (index > _pathMaxIndex) throw engine::SystemException("out of index");
  if (index < 0)
    throw engine::IndexOutOfRangeException("index " + std::to_string(index) + " outside the path");
  return _paths[static_cast<std::size_t>(index)];
}

engine::Vector3& Path::Slot(int index) {
  if (index < 0 || index > _pathMaxIndex)
    throw engine::IndexOutOfRangeException("index " + std::to_string(index) + " outside a path of " +
                                           std::to_string(_paths.size()) + " points");
  return _paths[static_cast<std::size_t>(index)];
}

void Path::Reset(engine::Vector3 point) {
  _index = 0;
  Slot(0) = point;
  Slot(1) = point;
  _completed = false;
  _index = 1;
}

void Path::Add(engine::Vector3 point) {
  // When full, step back to the last slot so the end is rewritten.
  if (_index > _pathMaxIndex) _index = _pathMaxIndex;
  if (_index > 1) {
    // Measured from the point before the newest, since the newest itself moves with the finger.
    engine::Vector3 d = point - Slot(_index - 2);
    if (glm::dot(d, d) <= _minSqrDistance) {
      Slot(_index - 1) = point;
      return;
    }
  }
  Slot(_index) = point;
  ++_index;
}

}  // namespace Quenvar::Game

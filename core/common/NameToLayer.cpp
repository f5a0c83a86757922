/*
 * Caches a layer name's index, which, once it is not negative, stays until GetIndex looks it up
 * again.
 */
#include "core/common/NameToLayer.h"

#include "engine/loop/Project.h"
#include "engine/loop/Runtime.h"

namespace Quenvar::IDS {

int NameToLayer::Value() {
  if (_index < 0) _index = engine::Runtime::Current().project().NameToLayer(_layerName);
  return _index;
}

int NameToLayer::GetIndex() {
  _index = engine::Runtime::Current().project().NameToLayer(_layerName);
  return _index;
}

}  // namespace Quenvar::IDS

#include "core/common/LayerList.h"

#include "core/common/NameToLayer.h"

namespace Quenvar::IDS {

int LayerList::Default() {
  static NameToLayer layer("Default");
  return layer.Value();
}

int LayerList::Glass() {
  static NameToLayer layer("glass");
  return layer.Value();
}

int LayerList::GlassHole() {
  static NameToLayer layer("glassHole");
  return layer.Value();
}

int LayerList::Obstacle() {
  static NameToLayer layer("Obstacle");
  return layer.Value();
}

}  // namespace Quenvar::IDS

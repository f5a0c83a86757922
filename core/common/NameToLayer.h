#pragma once
#include <string>

namespace Quenvar::IDS {

/// The index of one layer name in the current runtime's project, resolved
/// on demand.
class NameToLayer {
 public:
  explicit NameToLayer(std::string layerName) : _layerName(std::move(layerName)) {}

  /// The stored index; while it is negative it is looked up again first
  /// (-1 for a name that is not a layer, so such a name is looked up on
  /// every read).
  int Value();
  /// Looks the index up anew, stores it and returns it.
  int GetIndex();

 private:
  int _index = -1;
  std::string _layerName;
};

}  // namespace Quenvar::IDS

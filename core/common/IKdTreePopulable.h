#pragma once
#include <span>
#include <utility>

#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"

namespace Quenvar::Sdk {

/// An index whose entries sit on scene objects and follow them.
template <class T>
class IKdTreePopulable {
 public:
  virtual ~IKdTreePopulable() = default;
  /// Replaces every entry with one per pair, in the order given, placed at
  /// the transform's current world position. Throws
  /// engine::NullReferenceException for a destroyed or empty transform.
  virtual void Populate(std::span<const std::pair<engine::Handle<engine::Transform>, T>> data) = 0;
};

}  // namespace Quenvar::Sdk

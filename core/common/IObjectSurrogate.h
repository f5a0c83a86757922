#pragma once

namespace engine {
class Object;
}

namespace Quenvar::Sdk {

/// Holds any one scene object or component.
class IObjectSurrogate {
 public:
  virtual ~IObjectSurrogate() = default;
  /// The held object; null once it has been destroyed.
  virtual engine::Object* Value() const = 0;
};

}  // namespace Quenvar::Sdk

#pragma once
#include "engine/scene/GameObject.h"

namespace Quenvar::Sdk::Tools {

/// Component look-ups across an object and its ancestors.
class ComponentFetch {
 public:
  ComponentFetch() = delete;

  /// The T on `c`'s own object (active or not); otherwise the first T on its
  /// ancestors outward, inactive objects included only when `inactive`;
  /// null when there is none.
  template <class T>
  static T* FetchSelfAndParent(const engine::Component& c, bool inactive) {
    if (T* own = c.gameObject().GetComponent<T>()) return own;
    return c.gameObject().GetComponentInParent<T>(inactive);
  }
};

}  // namespace Quenvar::Sdk::Tools

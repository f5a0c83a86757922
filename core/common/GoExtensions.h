#pragma once
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

namespace Quenvar::SDK {

/// Operations on scene objects and lists of them.
class GoExtensions {
 public:
  GoExtensions() = delete;

  /// Destroys every object of the list in order (objects already gone are
  /// skipped), then empties the list.
  static void ClearAndDestroy(std::vector<engine::Handle<engine::GameObject>>& goList);

  /// Runs `action` on every component T on `go` and its descendants,
  /// inactive ones included, in hierarchy order (an object before its
  /// children, children in order). The list is taken before the first call,
  /// so components added by `action` are not visited.
  template <class T, class F>
  static void BindChildren(engine::GameObject& go, F&& action) {
    for (T* component : go.GetComponentsInChildren<T>(true)) action(*component);
  }
};

}  // namespace Quenvar::SDK

#pragma once
#include <string>

#include "engine/Exceptions.h"
#include "engine/TypeName.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

namespace Quenvar::Sdk {

/// Base of components that fetch sibling components on first use.
class QvExtendComponent : public engine::Component {
 public:
  ~QvExtendComponent() override = 0;

 protected:
  /// The cached component when `cache` holds one (no look-up; a destroyed
  /// one throws NullReferenceException on use, as the handle does);
  /// otherwise the T on this object, stored in `cache`. Without a T the
  /// cache stays empty, so the next call looks again, and SystemException
  /// says the component is not on the object.
  template <class T>
  T& LazyComponent(engine::Handle<T>& cache) {
    if (!cache.IsEmpty()) return *cache;
    cache.Reset(gameObject().GetComponent<T>());
    if (cache.IsEmpty())
      throw engine::SystemException(engine::TypeName(typeid(T)) + " is not on the object " +
                                    gameObject().name());
    return *cache;
  }
};

inline QvExtendComponent::~QvExtendComponent() = default;

}  // namespace Quenvar::Sdk

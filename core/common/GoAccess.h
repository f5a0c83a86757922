#pragma once
#include <array>

#include "core/common/GoAccessId.h"
#include "engine/rx/BehaviorSubject.h"
#include "engine/rx/Observable.h"
#include "engine/scene/Handle.h"

namespace engine {
class GameObject;
}

namespace Quenvar::SDK {

/// Well-known scene objects by identifier, filled by `GoAccessRegister`
/// components. Slots hold handles, so a destroyed object reads as empty.
/// An identifier outside the enumeration throws IndexOutOfRangeException.
class GoAccess {
 public:
  GoAccess();

  /// Stores `go` (null empties the slot) and republishes the whole registry.
  void Register(GoAccessId id, engine::GameObject* go);
  /// Empties the slot; publishes nothing.
  void Remove(GoAccessId id);
  /// The slot's object; null when empty or destroyed.
  engine::GameObject* Get(GoAccessId id) const;
  /// The slot's object at once when one is registered, then again after
  /// every later `Register` of any slot; empty and destroyed objects are
  /// dropped.
  engine::rx::Observable<engine::GameObject*> Observable(GoAccessId id) const;

 private:
  static std::size_t Index(GoAccessId id);

  std::array<engine::Handle<engine::GameObject>, 2> _data;
  engine::rx::BehaviorSubject<GoAccess*> _subject;
};

}  // namespace Quenvar::SDK

#include "core/common/GoAccess.h"

#include <string>

#include "engine/Exceptions.h"
#include "engine/scene/GameObject.h"

namespace Quenvar::SDK {

GoAccess::GoAccess() : _subject(this) {}

std::size_t GoAccess::Index(GoAccessId id) {
  auto raw = static_cast<std::int64_t>(id);
  if (raw < 0 || raw >= static_cast<std::int64_t>(std::tuple_size_v<decltype(_data)>))
    throw engine::IndexOutOfRangeException("Index was outside the bounds of the array.");
  return static_cast<std::size_t>(raw);
}

void GoAccess::Register(GoAccessId id, engine::GameObject* go) {
  _data[Index(id)].Reset(go);
  _subject.OnNext(this);
}

void GoAccess::Remove(GoAccessId id) { _data[Index(id)].Reset(); }

engine::GameObject* GoAccess::Get(GoAccessId id) const { return _data[Index(id)].get(); }

engine::rx::Observable<engine::GameObject*> GoAccess::Observable(GoAccessId id) const {
  (void)Index(id);  // a bad identifier fails here, not in a later delivery
  return _subject.AsObservable()
      .Select([id](GoAccess* const& registry) { return registry->Get(id); })
      .Where([](engine::GameObject* const& go) { return go != nullptr; });
}

}  // namespace Quenvar::SDK

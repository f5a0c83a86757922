#include "kit/query/AQuery.h"

#include "engine/Exceptions.h"
#include "engine/scene/Object.h"

namespace Quenvar::Game {

using ::Quenvar::IDS::AQueryName;

AQuery::Slot& AQuery::At(AQueryName name) {
  auto i = static_cast<std::size_t>(name);
  if (static_cast<std::int32_t>(name) < 0 || i >= _data.size())
    throw engine::IndexOutOfRangeException("Index was outside the bounds of the array.");
  return _data[i];
}

void AQuery::Store(IAQueryItem& item) {
  Slot& slot = At(item.Name());
  slot.item = &item;
  auto* object = dynamic_cast<engine::Object*>(&item);
  slot.alive = object ? object->LifeToken() : nullptr;
}

void AQuery::Add(IAQueryItem& item) { Store(item); }

void AQuery::Remove(IAQueryItem& item) { At(item.Name()) = Slot{}; }

void AQuery::Move(IAQueryItem& item, AQueryName oldName) {
  At(oldName) = Slot{};
  Store(item);
}

IAQueryItem* AQuery::Get(AQueryName name) {
  Slot& slot = At(name);
  if (slot.alive && !*slot.alive) slot = Slot{};
  return slot.item;
}

}  // namespace Quenvar::Game

#include "game/tutorial/TutorialTransformContainer.h"

#include <algorithm>
#include <string>

#include "engine/Exceptions.h"

namespace Quenvar::Game {

namespace {
constexpr std::size_t SlotCount() {
  std::int32_t largest = 0;
  for (TutorialId id : ::Quenvar::SDK::EnumMembers<TutorialId>::values)
    largest = std::max(largest, static_cast<std::int32_t>(id));
  return static_cast<std::size_t>(largest) + 1;
}
}  // namespace

TutorialTransformContainer::TutorialTransformContainer(
    ::Quenvar::SDK::IScreenSpaceConversion& screenSpaceConversion)
    : _data(SlotCount()), _screenSpaceConversion(screenSpaceConversion) {}

std::size_t TutorialTransformContainer::Index(TutorialId id) const {
  auto index = static_cast<std::int64_t>(id);
  if (index < 0 || index >= static_cast<std::int64_t>(_data.size()))
    throw engine::IndexOutOfRangeException("Index was outside the bounds of the array.");
  return static_cast<std::size_t>(index);
}

void TutorialTransformContainer::Add(engine::Transform& transform, TutorialId id) {
  _data[Index(id)].Reset(&transform);
}

engine::Transform* TutorialTransformContainer::Get(TutorialId id) const { return _data[Index(id)].get(); }

engine::Transform& TutorialTransformContainer::Required(TutorialId id) const {
  engine::Transform* tr = Get(id);
  if (!tr)
    throw engine::NullReferenceException("no tutorial object is registered for id " +
                                         std::to_string(static_cast<std::int32_t>(id)));
  return *tr;
}

engine::Vector2 TutorialTransformContainer::Get2dPosition(TutorialId id) const {
  engine::Vector3 p = Required(id).position();
  return {p.x, p.y};
}

engine::Vector2 TutorialTransformContainer::GetUIPosition(TutorialId id) const {
  return _screenSpaceConversion.WorldSpaceToScreenSpace(Required(id).position());
}

}  // namespace Quenvar::Game

#pragma once
#include <vector>

#include "engine/inject/Container.h"
#include "engine/math/Math.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"
#include "game/tutorial/TutorialId.h"
#include "kit/input/IScreenSpaceConversion.h"

namespace Quenvar::Game {

/// The scene objects registered by `TutorialId`, shared by the tutorial
/// steps and the objects they point at; one for the scene. Slots hold
/// handles, so an object destroyed after registering reads as absent.
class TutorialTransformContainer {
 public:
  using Inject = engine::inject::Ctor<::Quenvar::SDK::IScreenSpaceConversion&>;

  /// One empty slot per value up to the largest `TutorialId` member.
  explicit TutorialTransformContainer(::Quenvar::SDK::IScreenSpaceConversion& screenSpaceConversion);

  /// Slot `id` = `transform`, replacing an earlier registration of that id.
  /// Throws engine::IndexOutOfRangeException for an id outside the slots.
  void Add(engine::Transform& transform, TutorialId id);
  /// The registered transform, or null when nothing (alive) is registered.
  engine::Transform* Get(TutorialId id) const;
  /// The x and y of the registered transform's world position. Throws
  /// engine::NullReferenceException when nothing is registered.
  engine::Vector2 Get2dPosition(TutorialId id) const;
  /// The screen point of the registered transform's world position. Throws
  /// engine::NullReferenceException when nothing is registered.
  engine::Vector2 GetUIPosition(TutorialId id) const;
  /// The number of slots (the largest id value + 1).
  int Size() const { return static_cast<int>(_data.size()); }

 private:
  std::size_t Index(TutorialId id) const;
  engine::Transform& Required(TutorialId id) const;

  std::vector<engine::Handle<engine::Transform>> _data;
  ::Quenvar::SDK::IScreenSpaceConversion& _screenSpaceConversion;
};

}  // namespace Quenvar::Game

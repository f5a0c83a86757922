#pragma once
#include <cstdint>
#include <utility>

#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"

namespace Quenvar::Game {

/// What a scene object announces to the tutorial.
enum class TutorialEventName : std::int32_t {
  None = 0,
  ShowElementToUnlock = 1,
  ElementToUnlockUnlocked = 2,
  ShowYellowArea = 3,
};

/// An announcement of a scene object. Published as a pulse (the event, then
/// `None` at once), so the channel rests at `None` and a step that starts
/// waiting later never sees an old announcement.
struct TutorialEvent {
  TutorialEventName EventName = TutorialEventName::None;
  /// The announcing object; read during the publication, when it is alive.
  engine::Handle<engine::Transform> SenderTr;

  TutorialEvent() = default;
  TutorialEvent(TutorialEventName eventName, engine::Handle<engine::Transform> senderTr)
      : EventName(eventName), SenderTr(std::move(senderTr)) {}
  static TutorialEvent None() { return {}; }
};

}  // namespace Quenvar::Game

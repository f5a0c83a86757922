#pragma once
#include "core/signal/ISignal.h"
#include "engine/assets/FieldVisitor.h"
#include "engine/scene/Component.h"
#include "game/tutorial/TutorialEvent.h"

namespace Quenvar::Game {

/// Announces `eventName` with its own transform every time its object
/// becomes active, then at once `TutorialEvent::None()`, so the channel
/// rests at `None`. Must be injected before its object is first active.
class TutorialEventDispatcher : public engine::Component {
 public:
  TutorialEventName eventName = TutorialEventName::None;

  void Visit(engine::FieldVisitor& v) override { engine::Field(v, "eventName", eventName); }
  void Construct(::Quenvar::SDK::ISignal& signal);
  void OnEnable() override;

 private:
  ::Quenvar::SDK::ISignalDispatcher<TutorialEvent>* _tutorialEventDispatcher = nullptr;
};

}  // namespace Quenvar::Game

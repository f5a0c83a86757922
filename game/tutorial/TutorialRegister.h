#pragma once
#include "engine/assets/FieldVisitor.h"
#include "engine/scene/Component.h"
#include "game/tutorial/TutorialId.h"

namespace Quenvar::Game {

class TutorialTransformContainer;

/// Registers its own transform under `id` when it is injected; the one
/// injected last wins an id.
class TutorialRegister : public engine::Component {
 public:
  TutorialId id = TutorialId::None;

  void Visit(engine::FieldVisitor& v) override { engine::Field(v, "id", id); }
  void Construct(TutorialTransformContainer& tutorialTransformContainer);

 private:
  TutorialTransformContainer* _tutorialTransformContainer = nullptr;
};

}  // namespace Quenvar::Game

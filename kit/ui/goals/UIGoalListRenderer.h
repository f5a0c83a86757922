#pragma once
#include <memory>
#include <vector>

#include "engine/assets/AssetRef.h"
#include "engine/assets/FieldVisitor.h"
#include "engine/assets/Template.h"
#include "engine/inject/IFactory.h"
#include "engine/scene/Component.h"
#include "kit/ui/goals/IGoalState.h"
#include "kit/ui/goals/UIGoalItemRenderer.h"

namespace Quenvar::Game {

/// The row of goals: rebuilt, one item per active goal in order, from
/// `template` through the factory each time the set of goals changes.
class UIGoalListRenderer : public engine::Component {
 public:
  using Factory = engine::inject::IFactory<IUIGoalItemRenderer&, const engine::Template&>;

  engine::AssetRef<engine::Template> itemTemplate;

  void Visit(engine::FieldVisitor& v) override { engine::Field(v, "template", itemTemplate); }
  /// Follows the goals-changed stream until destroyed (a first build at once).
  void Construct(IGoalState& goalState, Factory& factory);

 private:
  struct Item {
    IUIGoalItemRenderer* item;
    std::shared_ptr<bool> alive;  // a component item's liveness; null otherwise
  };
  void Rebuild();

  IGoalState* _goalState = nullptr;
  Factory* _factory = nullptr;
  std::vector<Item> _items;
};

}  // namespace Quenvar::Game

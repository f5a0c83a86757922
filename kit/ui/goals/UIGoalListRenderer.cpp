#include "kit/ui/goals/UIGoalListRenderer.h"

#include "engine/scene/AddTo.h"
#include "engine/scene/GameObject.h"
#include "kit/ui/goals/IGoalState.h"
#include "kit/ui/goals/UIGoalItemRenderer.h"

namespace Quenvar::Game {

void UIGoalListRenderer::Construct(IGoalState& goalState, Factory& factory) {
  _goalState = &goalState;
  _factory = &factory;
  _items.clear();
  engine::AddTo(goalState.ObservableGoalsChanges().Subscribe([this](const engine::rx::Unit&) { Rebuild(); }),
                *this);
}

void UIGoalListRenderer::Rebuild() {
  for (const Item& i : _items)
    if (!i.alive || *i.alive) i.item->DestroySelf();
  _items.clear();
  const std::vector<GoalId> ids = _goalState->ActiveGoalIds();  // a copy: placing may change the set
  for (GoalId id : ids) {
    IUIGoalItemRenderer& item = _factory->Create(*itemTemplate);
    item.Place(transform(), id);
    auto* object = dynamic_cast<engine::Object*>(&item);
    _items.push_back({&item, object ? object->LifeToken() : nullptr});
  }
}

}  // namespace Quenvar::Game

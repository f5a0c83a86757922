#include "kit/ui/goals/UIGoalItemRenderer.h"

#include <string>

#include "engine/feedback/FeedbackPlayer.h"
#include "engine/scene/AddTo.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "kit/query/IAQuery.h"
#include "kit/ui/goals/IGoalState.h"

namespace Quenvar::Game {

void UIGoalItemRenderer::Construct(IGoalState& goalState) {
  _goalState = &goalState;
  _tr = &transform();
  _aQueryItem = &GetRequiredComponent<IAQueryItem>();
  _player = &GetRequiredComponent<engine::FeedbackPlayer>();
  _player->Initialization();
}

void UIGoalItemRenderer::Place(engine::Transform& parent, GoalId goal) {
  checkMark->SetActive(false);
  _tr->SetParent(&parent, true);
  image->sprite = _goalState->GetMeta(goal).sprite;
  textMesh->text = std::to_string(_goalState->GetGoal(goal));
  _tr->setLocalScale({1, 1, 1});
  engine::Vector3 p = _tr->localPosition();
  _tr->setLocalPosition({p.x, p.y, 0});
  _subscription.Dispose();
  RxAmount(_goalState->GetGoal(goal));
  _subscription = _goalState->Observable(goal).Subscribe([this](std::int32_t amount) { RxAmount(amount); });
  engine::AddTo(_subscription, *this);
}

void UIGoalItemRenderer::RxAmount(std::int32_t amount) {
  textMesh->text = std::to_string(amount);
  textMesh->gameObject().SetActive(amount > 0);
  checkMark->SetActive(amount <= 0);
  _player->PlayFeedbacks();
}

void UIGoalItemRenderer::DestroySelf() { engine::Destroy(gameObject()); }

}  // namespace Quenvar::Game

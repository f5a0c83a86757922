#include "game/tutorial/TutorialArrow.h"

#include <limits>

#include "engine/feedback/FeedbackPlayer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Quenvar::Game {

void TutorialArrow::Visit(engine::FieldVisitor& v) { engine::Field(v, "playerShow", playerShow); }

void TutorialArrow::Construct() {
  if (auto* player = playerShow.get()) player->Initialization();
  _lastPosition = {std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
  Hide();
}

void TutorialArrow::Show(engine::Vector2 position) {
  transform().setPosition({position.x, position.y, 0});
  gameObject().SetActive(true);
  // In doubles, so the distance from the initial lowest float stays finite.
  const double dx = static_cast<double>(position.x) - _lastPosition.x;
  const double dy = static_cast<double>(position.y) - _lastPosition.y;
  if (dx * dx + dy * dy > 3.0) {
    if (auto* player = playerShow.get()) player->PlayFeedbacks();
  }
  _lastPosition = position;
}

void TutorialArrow::Hide() { gameObject().SetActive(false); }

}  // namespace Quenvar::Game

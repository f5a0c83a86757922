#pragma once
#include <cstdint>

#include "engine/assets/FieldVisitor.h"
#include "engine/rx/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "kit/ui/goals/GoalId.h"
#include "kit/ui/goals/IGoalState.h"

namespace engine {
class FeedbackPlayer;
class GameObject;
class Transform;
}  // namespace engine

namespace Quenvar::Game {

class IAQueryItem;

/// One goal shown in a row.
class IUIGoalItemRenderer {
 public:
  virtual ~IUIGoalItemRenderer() = default;
  /// Shows `goal` under `parent` and follows its amount.
  virtual void Place(engine::Transform& parent, GoalId goal) = 0;
  /// Removes the item.
  virtual void DestroySelf() = 0;
};

/// A goal's icon with the amount still needed, or a check mark once met;
/// the feedback player on its object plays at every amount.
class UIGoalItemRenderer : public engine::Component, public IUIGoalItemRenderer {
 public:
  using RequiredComponents = engine::Requires<IAQueryItem, engine::FeedbackPlayer>;
  engine::Handle<engine::ui::Image> image;
  engine::Handle<engine::ui::Text> textMesh;
  engine::Handle<engine::GameObject> checkMark;

  void Visit(engine::FieldVisitor& v) override {
    engine::Field(v, "image", image);
    engine::Field(v, "textMesh", textMesh);
    engine::Field(v, "checkMark", checkMark);
  }
  /// Takes the IAQueryItem and the FeedbackPlayer of its object (either
  /// missing: InvalidOperationException) and readies the player.
  void Construct(IGoalState& goalState);

  /// Hides the check mark, moves under `parent` keeping its world position
  /// (then at scale 1 and local z 0), shows the goal's icon and amount and
  /// follows the amount until destroyed (an earlier goal is dropped).
  void Place(engine::Transform& parent, GoalId goal) override;
  void DestroySelf() override;

 private:
  void RxAmount(std::int32_t amount);

  IGoalState* _goalState = nullptr;
  IAQueryItem* _aQueryItem = nullptr;
  engine::Transform* _tr = nullptr;
  engine::FeedbackPlayer* _player = nullptr;
  engine::rx::Disposable _subscription;
};

}  // namespace Quenvar::Game

#pragma once
#include "engine/assets/FieldVisitor.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class FeedbackPlayer;
}

namespace Quenvar::Game {

/// The tutorial's pointer arrow, hidden from its injection on. It stands in
/// the units of its own parent space: on a screen canvas, canvas units.
class TutorialArrow : public engine::Component {
 public:
  /// The arrow's show effect.
  engine::Handle<engine::FeedbackPlayer> playerShow;

  void Visit(engine::FieldVisitor& v) override;
  /// Readies the show effect, then hides the arrow.
  void Construct();
  /// Moves the arrow to (x, y, 0), activates it and plays the show effect
  /// when the point lies more than √3 from the last one shown (always the
  /// first time), so pointing again at the same place does not restart it.
  void Show(engine::Vector2 position);
  /// Deactivates the arrow.
  void Hide();

 private:
  engine::Vector2 _lastPosition{0, 0};
};

}  // namespace Quenvar::Game

#pragma once
#include "engine/scene/Component.h"
#include "kit/ui/boosters/IBoosterState.h"

namespace engine {
class LocalizeTerms;
namespace ui {
class Text;
}
}  // namespace engine

namespace Quenvar::Game {

/// The text on its object: the translation of the first term of its
/// object's LocalizeTerms, every "xxx" replaced by the level that unlocks
/// the booster named on its object or a parent. Set once, at injection.
class BoosterUnlockAtLevel : public engine::Component {
 public:
  using RequiredComponents = engine::Requires<engine::ui::Text, engine::LocalizeTerms>;
  /// Throws InvalidOperationException without a Text or LocalizeTerms,
  /// ArgumentException when the list has no term, NullReferenceException
  /// without a booster name.
  void Construct(IBoosterState& state);
};

}  // namespace Quenvar::Game

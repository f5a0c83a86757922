#pragma once
#include <cstdint>

#include "engine/assets/FieldVisitor.h"
#include "engine/scene/Component.h"
#include "engine/ui/Text.h"
#include "game/progression/InsectKillRewardState.h"

namespace Quenvar::Game {

/// Shows the level's payout as "<sprite index={spriteIndex}> {coins}"
/// (coins in the big-number form), `delaySec` of the engine clock after
/// each change of the reward state.
class CoinsCollectTextRenderer : public engine::Component {
 public:
  using RequiredComponents = engine::Requires<engine::ui::Text>;
  /// The coin's inline sprite in the text's atlas.
  std::int32_t spriteIndex = 0;
  float delaySec = 0;

  void Visit(engine::FieldVisitor& v) override {
    engine::Field(v, "spriteIndex", spriteIndex, -1, 1000);
    engine::Field(v, "delaySec", delaySec, 0.f, 3600.f);
  }
  /// Needs a Text on its object (else "Component not found").
  void Construct(InsectKillRewardState& insectKillRewardState);
  void RxSync(const InsectKillRewardState& state);

 private:
  engine::ui::Text* _text = nullptr;
};

}  // namespace Quenvar::Game

#include "game/progression/CoinsCollectTextRenderer.h"

#include <string>

#include "engine/scene/AddTo.h"
#include "engine/scene/GameObject.h"
#include "kit/ui/NumberFormat.h"

namespace Quenvar::Game {

void CoinsCollectTextRenderer::Construct(InsectKillRewardState& insectKillRewardState) {
  _text = &GetRequiredComponent<engine::ui::Text>();
  engine::AddTo(insectKillRewardState.Observable().Delay(delaySec).Subscribe(
                    [this](InsectKillRewardState* state) { RxSync(*state); }),
                *this);
}

void CoinsCollectTextRenderer::RxSync(const InsectKillRewardState& state) {
  // Written into the text's own string, whose room stays: a payout that
  // changes with every kill allocates nothing (the pieces are short).
  _text->text.assign("<sprite index=")
      .append(std::to_string(spriteIndex))
      .append("> ")
      .append(::Quenvar::SDK::CurrencyFormat::BigNumber(state.CoinsRewardAmount()));
}

}  // namespace Quenvar::Game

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
  _text->text = "<sprite index=" + std::to_string(spriteIndex) + "> " +
                ::Quenvar::SDK::CurrencyFormat::BigNumber(state.CoinsRewardAmount());
}

}  // namespace Quenvar::Game

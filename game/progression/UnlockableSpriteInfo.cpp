#include "game/progression/UnlockableSpriteInfo.h"

#include <string>

namespace Quenvar::Game {

void UnlockableSpriteInfo::SetPrice(std::int32_t price) {
  text->text = "<sprite index=" + std::to_string(spriteIndex) + "> " + std::to_string(price);
}

}  // namespace Quenvar::Game

#include "game/progression/InsectKillRewardState.h"

#include <limits>

#include "game/progression/IdleMath.h"

namespace Quenvar::Game {

void InsectKillRewardState::Reset() {
  _rewardCount = 0;
  _subject.OnNext(this);
}

void InsectKillRewardState::Inc() {
  if (_rewardCount < std::numeric_limits<std::int32_t>::max()) ++_rewardCount;
  _subject.OnNext(this);
}

void InsectKillRewardState::Set(std::int32_t coins) {
  // In 64 bits: the lowest value divided by -1 does not fit in 32.
  std::int64_t quotient = _coinPerReward == 0 ? 0 : static_cast<std::int64_t>(coins) / _coinPerReward;
  _rewardCount = TruncateToInt32(static_cast<double>(quotient + 1));
  _subject.OnNext(this);
}

std::int32_t InsectKillRewardState::CoinsRewardAmount() const {
  // A payout past the 32-bit range would wrap negative and take coins away.
  return TruncateToInt32(static_cast<double>(static_cast<std::int64_t>(_rewardCount) * _coinPerReward));
}

}  // namespace Quenvar::Game

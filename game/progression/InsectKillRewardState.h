#pragma once
#include <cstdint>

#include "engine/rx/BehaviorSubject.h"
#include "engine/rx/Observable.h"

namespace Quenvar::Game {

/// The kills rewarded in the running level and the coins each is worth;
/// the level's payout is their product. One for the whole run. Its stream
/// hands out the state itself (at subscription, then after each change of
/// the count), so readers see the values of the moment the delivery
/// reaches them.
class InsectKillRewardState {
 public:
  InsectKillRewardState() : _subject(this) {}
  InsectKillRewardState(const InsectKillRewardState&) = delete;
  InsectKillRewardState& operator=(const InsectKillRewardState&) = delete;

  /// Count 0, then published.
  void Reset();
  /// One more rewarded kill, then published.
  void Inc();
  /// Sets the coins per kill; publishes nothing.
  void CoinPerReward(std::int32_t coins) { _coinPerReward = coins; }
  /// The count from a payout: `coins` / coins per kill (0 when that is 0) + 1,
  /// then published.
  void Set(std::int32_t coins);

  std::int32_t RewardCount() const { return _rewardCount; }
  std::int32_t CoinPerReward() const { return _coinPerReward; }
  /// Rewarded kills × coins per kill, held within the 32-bit range.
  std::int32_t CoinsRewardAmount() const;
  engine::rx::Observable<InsectKillRewardState*> Observable() const { return _subject.AsObservable(); }

 private:
  engine::rx::BehaviorSubject<InsectKillRewardState*> _subject;
  std::int32_t _rewardCount = 0;
  std::int32_t _coinPerReward = 0;
};

}  // namespace Quenvar::Game

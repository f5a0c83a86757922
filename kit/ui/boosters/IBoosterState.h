#pragma once
#include "engine/rx/Observable.h"
#include "kit/ui/boosters/BoosterData.h"

namespace Quenvar::Game {

/// The boosters the player holds. A name that was not configured throws
/// engine::SystemException.
class IBoosterState {
 public:
  virtual ~IBoosterState() = default;
  /// The booster's current record.
  virtual BoosterData Get(::Quenvar::IDS::BoosterName name) = 0;
  /// Stores the held amount (only that persists) and publishes the record.
  virtual void Set(const BoosterData& data) = 0;
  /// The booster's records: the current one at subscription, then each `Set`.
  virtual engine::rx::Observable<BoosterData> Observable(::Quenvar::IDS::BoosterName name) = 0;
  /// Announces a use; what it does (and any spending) is the owner's.
  virtual void Use(::Quenvar::IDS::BoosterName name) = 0;
  /// The uses: the latest one (None at first) at subscription, then each new one.
  virtual engine::rx::Observable<::Quenvar::IDS::BoosterName> ObservableUse() = 0;
};

/// Names the booster an object shows, for the components on it and below it.
class IBoosterNameAccess {
 public:
  virtual ~IBoosterNameAccess() = default;
  virtual ::Quenvar::IDS::BoosterName GetBoosterName() = 0;
};

}  // namespace Quenvar::Game

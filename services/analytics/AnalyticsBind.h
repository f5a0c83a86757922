#pragma once
#include "engine/inject/Container.h"
#include "services/analytics/IAnalytics.h"

namespace Quenvar::SDK::Analytics {

/// Binds one sink under every reporting interface.
class AnalyticsBind {
 public:
  /// Binds analytics (not owned) as IProgression, ISendAd, IBusiness and
  /// IAnalytics, in this order.
  static void Apply(engine::inject::Container& container, IAnalytics& analytics) {
    container.BindInstance<IProgression, ISendAd, IBusiness, IAnalytics>(analytics);
  }
};

}  // namespace Quenvar::SDK::Analytics

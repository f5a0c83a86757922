#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/rx/Observable.h"

namespace engine {

/// The analytics package's progression status codes.
enum class AnalyticsProgressionStatus : std::int32_t { Undefined = 0, Start = 1, Complete = 2, Fail = 3 };

/// One event the analytics package received.
struct AnalyticsPackageEvent {
  enum class Kind : std::int32_t { Progression = 0, Design = 1 };
  Kind kind = Kind::Progression;
  /// Progression events: the status and the three names, in order.
  AnalyticsProgressionStatus status = AnalyticsProgressionStatus::Undefined;
  std::vector<std::string> names;
  /// Design events: the event name.
  std::string eventName;
};

/// The analytics package. This build sends nowhere: every event goes to the
/// log and to the `Received` stream. Main thread only.
class AnalyticsPackage {
 public:
  static void NewProgressionEvent(AnalyticsProgressionStatus status, const std::string& progression1,
                                  const std::string& progression2, const std::string& progression3);
  /// A design event without a numeric value.
  static void NewDesignEvent(const std::string& eventName);

  /// Every event received from now on, synchronously inside the call; no replay.
  static rx::Observable<AnalyticsPackageEvent> Received();
};

}  // namespace engine

#include "engine/platform/AnalyticsPackage.h"

#include "engine/log/Log.h"
#include "engine/rx/Subject.h"

namespace engine {
namespace {
rx::Subject<AnalyticsPackageEvent>& ReceivedSubject() {
  static rx::Subject<AnalyticsPackageEvent> subject;
  return subject;
}
}  // namespace

void AnalyticsPackage::NewProgressionEvent(AnalyticsProgressionStatus status, const std::string& progression1,
                                           const std::string& progression2, const std::string& progression3) {
  AnalyticsPackageEvent e;
  e.kind = AnalyticsPackageEvent::Kind::Progression;
  e.status = status;
  e.names = {progression1, progression2, progression3};
  Log::Info("analytics: progression " + std::to_string(static_cast<int>(status)) + " " + progression1 + " " +
            progression2 + " " + progression3);
  ReceivedSubject().OnNext(e);
}

void AnalyticsPackage::NewDesignEvent(const std::string& eventName) {
  AnalyticsPackageEvent e;
  e.kind = AnalyticsPackageEvent::Kind::Design;
  e.eventName = eventName;
  Log::Info("analytics: design " + eventName);
  ReceivedSubject().OnNext(e);
}

rx::Observable<AnalyticsPackageEvent> AnalyticsPackage::Received() {
  return ReceivedSubject().AsObservable();
}

}  // namespace engine

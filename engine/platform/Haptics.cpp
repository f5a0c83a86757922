#include "engine/platform/Haptics.h"

#include <string>

#include "engine/log/Log.h"
#include "engine/rx/Subject.h"

namespace engine {
namespace {
rx::Subject<HapticPattern>& PlayedSubject() {
  static rx::Subject<HapticPattern> subject;
  return subject;
}
}  // namespace

const char* HapticPatternName(HapticPattern pattern) {
  switch (pattern) {
    case HapticPattern::Selection:
      return "Selection";
    case HapticPattern::Success:
      return "Success";
    case HapticPattern::Warning:
      return "Warning";
    case HapticPattern::Failure:
      return "Failure";
    case HapticPattern::LightImpact:
      return "LightImpact";
    case HapticPattern::MediumImpact:
      return "MediumImpact";
    case HapticPattern::HeavyImpact:
      return "HeavyImpact";
    case HapticPattern::RigidImpact:
      return "RigidImpact";
    case HapticPattern::SoftImpact:
      return "SoftImpact";
  }
  return "Unknown";
}

void Haptics::Play(HapticPattern pattern) {
  Log::Info(std::string("haptics: ") + HapticPatternName(pattern));
  PlayedSubject().OnNext(pattern);
}

rx::Observable<HapticPattern> Haptics::Played() { return PlayedSubject().AsObservable(); }

}  // namespace engine

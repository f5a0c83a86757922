#include "services/analytics/HarbexSdk.h"

#include <cstdint>

#include "engine/Exceptions.h"
#include "engine/platform/AnalyticsPackage.h"
#include "engine/platform/PublisherSdk.h"

namespace Quenvar::Game {

using ::Quenvar::SDK::Analytics::ProgressionStatus;

void HarbexSdk::SendProgression(ProgressionStatus status, std::int32_t levelId) {
  engine::PublisherSdk& api = engine::PublisherSdk::Api();
  const std::int64_t level = levelId;
  switch (status) {
    case ProgressionStatus::Start:
      api.NotifyLevelStarted(level, nullptr, "");
      return;
    case ProgressionStatus::Win:
      api.NotifyLevelCompleted(level, nullptr, "");
      return;
    case ProgressionStatus::Fail:
      api.NotifyLevelFailed(level, nullptr, "");
      return;
  }
  throw engine::SystemException("unhandle progression");
}

void HarbexSdk::SendProgression(ProgressionStatus status, std::int32_t levelId, std::int32_t) {
  SendProgression(status, levelId);
}

void HarbexSdk::CustomProgression(ProgressionStatus status, const std::string& param1,
                                  const std::string& param2, const std::string& param3) {
  // Unsigned: a negative status is out of range too.
  const auto raw = static_cast<std::uint32_t>(status);
  if (raw >= 3u) throw engine::SystemException("unhandle progression");
  engine::AnalyticsPackage::NewProgressionEvent(static_cast<engine::AnalyticsProgressionStatus>(raw + 1),
                                                param1, param2, param3);
}

void HarbexSdk::SendCustom(const std::vector<std::string>& key) {
  std::string name;
  for (std::size_t i = 0; i < key.size(); ++i) {
    if (i > 0) name += ':';
    name += key[i];
  }
  engine::AnalyticsPackage::NewDesignEvent(name);
}

}  // namespace Quenvar::Game

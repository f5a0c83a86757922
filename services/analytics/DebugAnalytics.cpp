#include "services/analytics/DebugAnalytics.h"

#include <string>
#include <typeinfo>

#include "engine/TypeName.h"
#include "engine/log/Log.h"

namespace Quenvar::SDK::Analytics {
namespace {

// Members by name; a value outside the list by its number.
std::string Name(ProgressionStatus s) {
  switch (s) {
    case ProgressionStatus::Start:
      return "Start";
    case ProgressionStatus::Win:
      return "Win";
    case ProgressionStatus::Fail:
      return "Fail";
  }
  return std::to_string(static_cast<std::int32_t>(s));
}
std::string Name(AdType t) {
  switch (t) {
    case AdType::Reward:
      return "Reward";
    case AdType::Banner:
      return "Banner";
    case AdType::Interstitial:
      return "Interstitial";
  }
  return std::to_string(static_cast<std::int32_t>(t));
}
std::string Name(AdAction a) {
  switch (a) {
    case AdAction::Show:
      return "Show";
    case AdAction::FailedShow:
      return "FailedShow";
  }
  return std::to_string(static_cast<std::int32_t>(a));
}
std::string Name(AdError e) {
  switch (e) {
    case AdError::Offline:
      return "Offline";
    case AdError::NoFill:
      return "NoFill";
    case AdError::Unknown:
      return "Unknown";
    case AdError::LoadFail:
      return "LoadFail";
  }
  return std::to_string(static_cast<std::int32_t>(e));
}

std::string Join(const std::vector<std::string>& keys) {
  std::string out;
  for (std::size_t i = 0; i < keys.size(); ++i) {
    if (i > 0) out += ':';
    out += keys[i];
  }
  return out;
}

void Line(const std::string& rest) { engine::Log::Info(std::string(DebugAnalytics::kPrefix) + rest); }

}  // namespace

void DebugAnalytics::SendProgression(ProgressionStatus status, std::int32_t levelId, std::int32_t score) {
  Line(" SendProgression => status " + Name(status) + ", levelId " + std::to_string(levelId) + ", score " +
       std::to_string(score));
}

void DebugAnalytics::SendProgression(ProgressionStatus status, std::int32_t levelId) {
  Line(" SendProgression => status " + Name(status) + ", levelId " + std::to_string(levelId));
}

void DebugAnalytics::CustomProgression(ProgressionStatus status, const std::string& param1,
                                       const std::string& param2, const std::string& param3) {
  Line(" SendCustomProgression => status " + Name(status) + ", p1 " + param1 + ", p2 " + param2 + ", p3 " +
       param3);
}

void DebugAnalytics::SendAd(AdType adType, AdAction action, const std::string& placementId) {
  Line(" SendAd => AdType " + Name(adType) + ", AdAction " + Name(action) + ", placementId " + placementId);
}

void DebugAnalytics::SendAd(AdType adType, AdAction action, AdError error, const std::string& placementId) {
  Line(" SendAd => AdType " + Name(adType) + ", AdAction " + Name(action) + ", AdError " + Name(error) +
       ", placementId " + placementId);
}

void DebugAnalytics::SendBusiness(const std::string& currency, std::int32_t amount, const std::string& itemId,
                                  const std::string& location, const IBusinessValidation* validation) {
  std::string shown = validation ? engine::TypeName(typeid(*validation)) : std::string();
  Line(" SendBusiness => currency " + currency + ", amount " + std::to_string(amount) + ", itemId " + itemId +
       ", location " + location + ", validation " + shown);
}

void DebugAnalytics::SendResource(bool isSource, const std::string& currency, std::int32_t amount,
                                  const std::string& itemType, const std::string& itemId) {
  Line(" SendResource => isSource " + std::string(isSource ? "True" : "False") + ", currency " + currency +
       ", amount " + std::to_string(amount) + ", itemType " + itemType + ", itemId " + itemId);
}

void DebugAnalytics::SendCustom(const std::vector<std::string>& key) {
  Line(" SendCustom => keys " + Join(key));
}

}  // namespace Quenvar::SDK::Analytics

#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

namespace Quenvar::SDK::Quenvar::SDK::Ad {

/// What an ad service reports about one ad.
enum class AdEventType : std::int32_t {
  NoFill = 0,
  Other = 1,
  Close = 2,
  NoInternet = 3,
  Empty = 4,
  Open = 5,
  LoadFail = 6,
  Ready = 7
};

/// One report of an ad service to its listeners.
struct AdEvent {
  AdEventType EventType = AdEventType::NoFill;
  std::string Message;
  std::string PlacementId;

  AdEvent() = default;
  /// Note the order: the placement comes before the message.
  AdEvent(AdEventType eventType, std::string placementId, std::string message)
      : EventType(eventType), Message(std::move(message)), PlacementId(std::move(placementId)) {}

  /// {Empty, "", ""}: what the imitation ad service reports for every show.
  static const AdEvent Empty;

  friend bool operator==(const AdEvent&, const AdEvent&) = default;
};

inline const AdEvent AdEvent::Empty{AdEventType::Empty, "", ""};

/// A listener of an ad service's reports.
using AdEventListener = std::function<void(const AdEvent&)>;

}  // namespace Quenvar::SDK::Quenvar::SDK::Ad

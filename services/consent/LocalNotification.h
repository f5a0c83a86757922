#pragma once
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/FieldVisitor.h"
#include "engine/scene/Component.h"

namespace engine {
class LocalizeTerms;
}

namespace Quenvar::SDK {

struct NotificationContent {
  std::string title, body, smallIcon, largeIcon;
  friend bool operator==(const NotificationContent&, const NotificationContent&) = default;
};

class ILocalNotification {
 public:
  using Delay = std::chrono::minutes;
  virtual ~ILocalNotification() = default;
  virtual void AskForPermission() = 0;
  virtual void CancelPendingNotification() = 0;
  virtual void ScheduleNotification(Delay delay, NotificationContent content) = 0;
};

/// Passes each call to the platform's notification service; does nothing
/// while there is none (this program supplies none).
class LocalNotification : public ILocalNotification {
 public:
  explicit LocalNotification(std::shared_ptr<ILocalNotification> platform = nullptr)
      : _localNotification(std::move(platform)) {}
  void AskForPermission() override;
  void CancelPendingNotification() override;
  void ScheduleNotification(Delay delay, NotificationContent content) override;

 private:
  std::shared_ptr<ILocalNotification> _localNotification;
};

/// Schedules the reminder notifications at start, texts from the terms of
/// the `LocalizeTerms` on its object.
class RandomLocalNotification : public engine::Component {
 public:
  static constexpr std::int32_t DebugDelayMin = 1;
  bool debugMode = false;
  std::string title;
  std::vector<std::int32_t> delayMin;
  std::string iconSmall, iconLarge;

  void Visit(engine::FieldVisitor& v) override {
    engine::Field(v, "debugMode", debugMode);
    engine::Field(v, "title", title);
    engine::Field(v, "delayMin", delayMin);
    engine::Field(v, "iconSmall", iconSmall);
    engine::Field(v, "iconLarge", iconLarge);
  }
  void Awake() override;
  void Start() override;
  /// The platform service a test or device supplies before Start.
  void SetPlatform(std::shared_ptr<ILocalNotification> platform) { _localNotification = LocalNotification(platform); }

 private:
  void Schedule();

  engine::LocalizeTerms* _loc = nullptr;
  LocalNotification _localNotification;
};

}  // namespace Quenvar::SDK

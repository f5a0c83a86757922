/*
 * Replaces the pending reminders with a new set at each start. The component asks for permission,
 * cancels what is pending, translates its terms and then schedules one notification per entry of
 * `delayMin`. Its calls go through a forwarder that drops them while no platform service is set.
 */
#include "services/consent/LocalNotification.h"

#include "engine/Exceptions.h"
#include "engine/loc/Localization.h"
#include "engine/scene/GameObject.h"

namespace Quenvar::SDK {

void LocalNotification::AskForPermission() {
  if (_localNotification) _localNotification->AskForPermission();
}
void LocalNotification::CancelPendingNotification() {
  if (_localNotification) _localNotification->CancelPendingNotification();
}
void LocalNotification::ScheduleNotification(Delay delay, NotificationContent content) {
  if (_localNotification) _localNotification->ScheduleNotification(delay, std::move(content));
}

void RandomLocalNotification::Awake() { _loc = GetComponent<engine::LocalizeTerms>(); }

void RandomLocalNotification::Start() {
  _localNotification.AskForPermission();
  Schedule();
}

void RandomLocalNotification::Schedule() {
  // Cancelling first keeps reminders from an earlier run from piling up; it has already happened
  // if the check below throws.
  _localNotification.CancelPendingNotification();
  std::vector<std::string> texts;
  if (_loc)
    for (const std::string& term : _loc->terms) texts.push_back(engine::Localization::Current().GetTranslation(term));
  // With no delays there is nothing to schedule, so missing terms are accepted; otherwise this
  // check guarantees that `texts.front()` exists.
  if (!delayMin.empty() && texts.empty())
    throw engine::InvalidOperationException(gameObject().name() +
                                            ": the notifications need at least one term in the LocalizeTerms list");
  for (std::size_t i = 0; i < delayMin.size(); ++i) {
    NotificationContent content{title, texts.front(), iconSmall, iconLarge};
    // Debug mode replaces the first delay only: {60, 120} becomes 1 and 120 minutes.
    std::int32_t minutes = i == 0 && debugMode ? DebugDelayMin : delayMin[i];
    _localNotification.ScheduleNotification(ILocalNotification::Delay(minutes), std::move(content));
  }
}

}  // namespace Quenvar::SDK

#include "core/common/MessageContainer.h"

namespace Quenvar::SDK {

void MessageContainer::Trigger() const {
  for (const Entry& entry : messages)
    if (entry.component && entry.trigger) entry.trigger->OnTriggerMessage();
}

}  // namespace Quenvar::SDK

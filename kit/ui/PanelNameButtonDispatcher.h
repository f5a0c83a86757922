#pragma once
#include "kit/ui/AbstractUIButtonSignalDispatcher.h"
#include "kit/ui/UIPanelName.h"

namespace Quenvar::SDK {

/// Publishes its configured panel name on click.
class PanelNameButtonDispatcher : public AbstractUIButtonSignalDispatcher<IDS::UIPanelName> {};

}  // namespace Quenvar::SDK

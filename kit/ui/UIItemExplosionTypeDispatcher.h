#pragma once
#include "kit/ui/AbstractUIButtonSignalDispatcher.h"
#include "kit/ui/UIItemExplosionCommand.h"

namespace Quenvar::SDK {

/// Publishes its configured burst command on click.
class UIItemExplosionTypeDispatcher : public AbstractUIButtonSignalDispatcher<IDS::UIItemExplosionCommand> {};

}  // namespace Quenvar::SDK

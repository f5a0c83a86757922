#pragma once
#include "core/common/LevelSignal.h"
#include "kit/ui/AbstractUIButtonSignalDispatcher.h"

namespace Quenvar::SDK {

/// Publishes its configured level command on click.
class LevelSignalDispatcher : public AbstractUIButtonSignalDispatcher<LevelSignal> {};

}  // namespace Quenvar::SDK

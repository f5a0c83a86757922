#pragma once
#include "game/flow/GameStatus.h"
#include "kit/ui/AbstractUIBetterButtonDispatcher.h"

namespace Quenvar::Game {

/// Publishes its configured status on each click.
class GameStatusButtonDispatcher : public ::Quenvar::SDK::AbstractUIBetterButtonDispatcher<GameStatus> {};

}  // namespace Quenvar::Game

#pragma once
#include "game/tutorial/TutorialNext.h"
#include "kit/ui/AbstractUIBetterButtonDispatcher.h"

namespace Quenvar::Game {

/// The continue button of a message slot: each click publishes its payload
/// on the `TutorialNext` channel; only {`isNext` true} advances the tutorial.
class TutorialNextBetterButtonDispatcher
    : public ::Quenvar::SDK::AbstractUIBetterButtonDispatcher<TutorialNext> {};

}  // namespace Quenvar::Game

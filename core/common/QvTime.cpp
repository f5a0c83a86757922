/*
 * Scales the engine's deltas at each call, so a new scale applies from the next read.
 */
#include "core/common/QvTime.h"

#include "engine/time/Time.h"

namespace Quenvar::Sdk {

float QvTime::deltaTime() { return engine::Time::deltaTime() * scale; }

float QvTime::fixedDeltaTime() { return engine::Time::fixedDeltaTime() * scale; }

}  // namespace Quenvar::Sdk

#pragma once
#include "engine/assets/Asset.h"

namespace Quenvar::SDK {

/// Base of level-data assets.
class AbstractLevelData : public engine::Asset {};

}  // namespace Quenvar::SDK

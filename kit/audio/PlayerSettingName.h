#pragma once
#include <cstdint>

namespace Quenvar::IDS {

/// The player's on/off choices; the number names the stored key ("pls_2").
enum class PlayerSettingName : std::int32_t { None = 0, Sound = 1, Vibration = 2 };

}  // namespace Quenvar::IDS

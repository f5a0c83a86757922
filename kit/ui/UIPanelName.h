#pragma once
#include <cstdint>

namespace Quenvar::IDS {

/// Which panel is shown; the bus channel starts at `None`, which no panel lists.
enum class UIPanelName : std::int32_t {
  None = 0,
  Win = 1,
  Fail = 7,
  Main = 10,
  Battle = 20,
  Upgrade = 30,
  Drawing = 40,
};

}  // namespace Quenvar::IDS

#pragma once
#include <cstdint>

#include "engine/assets/EnumValues.h"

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

template <>
struct engine::EnumValues<::Quenvar::IDS::UIPanelName> {
  static constexpr ::Quenvar::IDS::UIPanelName values[] = {
      ::Quenvar::IDS::UIPanelName::None,   ::Quenvar::IDS::UIPanelName::Win,
      ::Quenvar::IDS::UIPanelName::Fail,   ::Quenvar::IDS::UIPanelName::Main,
      ::Quenvar::IDS::UIPanelName::Battle, ::Quenvar::IDS::UIPanelName::Upgrade,
      ::Quenvar::IDS::UIPanelName::Drawing};
};

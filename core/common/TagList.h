#pragma once
#include <string_view>

namespace Quenvar::IDS {

/// Tag names the code compares against.
class TagList {
 public:
  TagList() = delete;
  static constexpr std::string_view NightLight = "NightLight";
};

}  // namespace Quenvar::IDS

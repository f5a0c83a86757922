#pragma once
#include <cstdint>
#include <string_view>

namespace Quenvar::SDK {

/// Decimal text of 32-bit integers as designers and remote configuration
/// write them: optional spaces (tab to carriage return, space) around an
/// optional sign and at least one ASCII digit. Culture-independent.
class Int32Text {
 public:
  Int32Text() = delete;

  /// True and `value` set when `text` reads as a 32-bit integer; otherwise
  /// false and `value` unchanged.
  static bool TryParse(std::string_view text, std::int32_t& value);
  /// The integer `text` holds. Throws engine::OverflowException when it is
  /// outside the 32-bit range and engine::SystemException for other text,
  /// both naming the text.
  static std::int32_t Parse(std::string_view text);
};

}  // namespace Quenvar::SDK

#pragma once
#include <string>

#include "engine/assets/EnumValues.h"

namespace Quenvar::SDK {

enum class NumberFormatType { None = 0, Simple = 1, Sec = 2 };

/// Texts of upgrade values. Locale-independent: a point is the decimal separator.
class NumberFormat {
 public:
  /// `None`: "". `Simple`: the shortest digits that read back as the number,
  /// written plainly ("100000", "0.0001", "2.5"); only beyond 9 integer
  /// digits or below 0.0001 in exponent form ("1E+10", "1E-05"). `Sec`: at
  /// most two decimals, none when not needed, followed by "/sec". Throws
  /// ArgumentOutOfRangeException naming "type" for any other value.
  static std::string Format(float number, NumberFormatType type);
};

/// Texts of coin amounts: up to 999 in decimal, then "0.00k", then "0.00M".
class CurrencyFormat {
 public:
  static std::string BigNumber(int number);
};

}  // namespace Quenvar::SDK

template <>
struct engine::EnumValues<::Quenvar::SDK::NumberFormatType> {
  static constexpr ::Quenvar::SDK::NumberFormatType values[] = {
      ::Quenvar::SDK::NumberFormatType::None, ::Quenvar::SDK::NumberFormatType::Simple,
      ::Quenvar::SDK::NumberFormatType::Sec};
};
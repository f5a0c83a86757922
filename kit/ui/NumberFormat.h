#pragma once
#include <string>

namespace Quenvar::SDK {

enum class NumberFormatType { None = 0, Simple = 1, Sec = 2 };

/// Texts of upgrade values. Locale-independent: a point is the decimal separator.
class NumberFormat {
 public:
  /// `None`: ""; `Simple`: the shortest text that reads back as the number;
  /// `Sec`: at most two decimals followed by "/sec". Throws
  /// ArgumentOutOfRangeException naming "type" for any other value.
  static std::string Format(float number, NumberFormatType type);
};

/// Texts of coin amounts: up to 999 in decimal, then "0.00k", then "0.00M".
class CurrencyFormat {
 public:
  static std::string BigNumber(int number);
};

namespace detail {
/// `value` with exactly `decimals` decimals, rounded half away from zero.
std::string Fixed(double value, int decimals);
}  // namespace detail

}  // namespace Quenvar::SDK

#pragma once
#include <string>

#include "engine/assets/EnumValues.h"

namespace Quenvar::SDK {

enum class NumberFormatType { None = 0, Simple = 1, Sec = 2 };

/// Texts of upgrade values.
class NumberFormat {
 public:
  /// `None`: "". `Simple`, invariant (a point): the shortest digits that
  /// read back as the number, written plainly ("100000", "0.0001", "2.5");
  /// only beyond 9 integer digits or below 0.0001 in exponent form
  /// ("1E+10", "1E-05"). `Sec`, in the current culture (engine::Culture): at
  /// most two decimals, none when not needed, followed by "/sec" ("2.5/sec",
  /// "2,5/sec"). Throws ArgumentOutOfRangeException naming "type" for any
  /// other value.
  static std::string Format(float number, NumberFormatType type);
};

/// Texts of coin amounts, in the current culture: up to 999 in decimal, then
/// "0.00k", then "0.00M" ("1.50k", or "1,50k" with a decimal comma).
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
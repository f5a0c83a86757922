#include "kit/ui/NumberFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/Exceptions.h"
#include "engine/loc/Culture.h"

namespace Quenvar::SDK {

namespace {

// A finite number as its shortest round-trip decimal: |value| = 0.digits × 10^point.
struct Decimal {
  bool negative = false;
  std::string digits;  // no leading zeros; "0" for zero
  int point = 1;       // digits before the decimal point (may be <= 0 or past the digits)
};

Decimal ToDecimal(float value) {
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
  std::string_view s(buf, static_cast<std::size_t>(res.ptr - buf));  // "-1.2345e+05"
  Decimal d;
  if (!s.empty() && s.front() == '-') {
    d.negative = true;
    s.remove_prefix(1);
  }
  std::size_t e = s.find('e');
  for (char c : s.substr(0, e))
    if (c != '.') d.digits.push_back(c);
  d.point = std::atoi(std::string(s.substr(e + 1)).c_str()) + 1;
  if (d.digits == "0") d.point = 1;
  return d;
}

// Places the point in `digits`, padding with zeros on either side.
std::string Positional(const std::string& digits, int point) {
  const int len = static_cast<int>(digits.size());
  if (point <= 0) return "0." + std::string(static_cast<std::size_t>(-point), '0') + digits;
  if (point >= len) return digits + std::string(static_cast<std::size_t>(point - len), '0');
  return digits.substr(0, static_cast<std::size_t>(point)) + "." +
         digits.substr(static_cast<std::size_t>(point));
}

std::string Simple(float number) {
  if (std::isnan(number)) return "NaN";
  if (std::isinf(number)) return number > 0 ? "Infinity" : "-Infinity";
  Decimal d = ToDecimal(number);
  std::string sign = d.negative ? "-" : "";
  const int len = static_cast<int>(d.digits.size());
  // Plain up to 9 integer digits (any float's round-trip length) and down to 0.0001.
  if (d.point <= std::max(len, 9) && d.point >= -3) return sign + Positional(d.digits, d.point);
  std::string mantissa = d.digits.substr(0, 1);
  if (len > 1) mantissa += "." + d.digits.substr(1);
  int exponent = d.point - 1;
  std::string exp = std::to_string(std::abs(exponent));
  if (exp.size() < 2) exp.insert(0, "0");
  return sign + mantissa + (exponent < 0 ? "E-" : "E+") + exp;
}

// The number's decimal value rounded half away from zero to `decimals`
// decimals, then written with at most that many (trailing zeros dropped).
// Rounding the decimal digits, not the binary value, is what makes 1.005
// give 1.01: as a float it lies just below 1.005.
std::string UpToDecimals(float number, int decimals) {
  if (!std::isfinite(number)) return Simple(number);
  Decimal d = ToDecimal(number);
  const int keep = d.point + decimals;  // digits that stay
  std::string kept;
  int point = d.point;
  if (keep >= 0) {
    const auto len = d.digits.size();
    kept = d.digits.substr(0, std::min(len, static_cast<std::size_t>(keep)));
    kept.append(static_cast<std::size_t>(keep) - kept.size(), '0');
    if (static_cast<std::size_t>(keep) < len && d.digits[static_cast<std::size_t>(keep)] >= '5') {
      int i = keep - 1;
      for (; i >= 0 && kept[static_cast<std::size_t>(i)] == '9'; --i) kept[static_cast<std::size_t>(i)] = '0';
      if (i >= 0) {
        ++kept[static_cast<std::size_t>(i)];
      } else {
        kept.insert(0, "1");
        ++point;
      }
    }
  }
  // Strip leading zeros so that Positional sees a plain digit string.
  std::size_t first = kept.find_first_not_of('0');
  if (first == std::string::npos) return "0";  // rounds to zero: no sign
  point -= static_cast<int>(first);
  kept.erase(0, first);
  kept.erase(kept.find_last_not_of('0') + 1);  // Positional puts back the integer zeros
  return (d.negative ? "-" : "") + Positional(kept, point);
}

// `hundredths` / 100 with exactly two decimals.
std::string Hundredths(std::int64_t hundredths) {
  std::string cents = std::to_string(hundredths % 100);
  if (cents.size() < 2) cents.insert(0, "0");
  return std::to_string(hundredths / 100) + engine::Culture::Current().decimalSeparator() + cents;
}

// An invariant number text with the current culture's decimal separator.
std::string InCulture(std::string text) {
  const std::string& separator = engine::Culture::Current().decimalSeparator();
  if (const auto point = text.find('.'); point != std::string::npos && separator != ".")
    text.replace(point, 1, separator);
  return text;
}

}  // namespace

std::string NumberFormat::Format(float number, NumberFormatType type) {
  switch (type) {
    case NumberFormatType::None:
      return {};
    case NumberFormatType::Simple:
      return Simple(number);
    case NumberFormatType::Sec:
      return InCulture(UpToDecimals(number, 2)) + "/sec";
  }
  throw engine::ArgumentOutOfRangeException(
      "Specified argument was out of the range of valid values. (Parameter 'type')");
}

std::string CurrencyFormat::BigNumber(int number) {
  // Integer arithmetic rounds the exact quotient, half away from zero (the
  // number is positive on both branches).
  const std::int64_t n = number;
  if (n >= 1000000) return Hundredths((n + 5000) / 10000) + "M";
  if (n >= 1000) return Hundredths((n + 5) / 10) + "k";
  return std::to_string(number);
}

}  // namespace Quenvar::SDK

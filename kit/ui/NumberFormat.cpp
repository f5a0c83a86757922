#include "kit/ui/NumberFormat.h"

#include <charconv>
#include <cmath>

#include "engine/Exceptions.h"

namespace Quenvar::SDK {

namespace detail {
std::string Fixed(double value, int decimals) {
  double scale = std::pow(10.0, decimals);
  double rounded = std::round(value * scale) / scale;  // half away from zero
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, rounded, std::chars_format::fixed, decimals);
  return std::string(buf, res.ptr);
}
}  // namespace detail

std::string NumberFormat::Format(float number, NumberFormatType type) {
  switch (type) {
    case NumberFormatType::None:
      return {};
    case NumberFormatType::Simple: {
      char buf[64];
      auto res = std::to_chars(buf, buf + sizeof buf, number);
      return std::string(buf, res.ptr);
    }
    case NumberFormatType::Sec: {
      std::string s = detail::Fixed(number, 2);
      // "0.##": drop the zeros (and the point) that are not needed
      if (s.find('.') != std::string::npos) {
        while (s.back() == '0') s.pop_back();
        if (s.back() == '.') s.pop_back();
      }
      if (s == "-0") s = "0";
      return s + "/sec";
    }
  }
  throw engine::ArgumentOutOfRangeException("Specified argument was out of the range of valid values. (Parameter 'type')");
}

std::string CurrencyFormat::BigNumber(int number) {
  if (number >= 1000000) return detail::Fixed(number / 1000000.0, 2) + "M";
  if (number >= 1000) return detail::Fixed(number / 1000.0, 2) + "k";
  return std::to_string(number);
}

}  // namespace Quenvar::SDK

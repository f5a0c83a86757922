#include "core/common/BFloat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <functional>

#include "engine/Exceptions.h"

namespace Quenvar::SDK {

namespace {

/// The number of decimal digits of a non-negative whole number.
int IntegerDigits(double whole) {
  char buf[400];  // the largest double has 309 digits
  auto r = std::to_chars(buf, buf + sizeof buf, whole, std::chars_format::fixed, 0);
  return static_cast<int>(r.ptr - buf);
}

/// `v` with the pattern "0" followed by `decimals` optional digits ("0.###"):
/// rounded half away from zero on its first 15 significant digits, so binary
/// noise such as 1233.9999999999998 does not show; trailing zeros dropped.
std::string FormatDecimals(double v, int decimals) {
  if (!std::isfinite(v)) {
    char buf[16];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
  }
  if (v == 0) return "0";
  char buf[32];
  auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific, 14);
  std::string digits;  // d0 d1 ... where digit i stands for 10^(exp10 - i)
  const char* p = buf;
  for (; p < r.ptr && *p != 'e'; ++p)
    if (*p != '.') digits.push_back(*p);
  int exp10 = 0;
  const bool negativeExp = p + 1 < r.ptr && p[1] == '-';
  std::from_chars(p + 2, r.ptr, exp10);
  if (negativeExp) exp10 = -exp10;

  const int keep = exp10 + decimals + 1;  // digits at or above the last shown place
  if (keep < 0) return "0";
  if (static_cast<std::size_t>(keep) < digits.size()) {
    const bool up = digits[static_cast<std::size_t>(keep)] >= '5';
    digits.resize(static_cast<std::size_t>(keep));
    if (up) {
      int i = keep - 1;
      while (i >= 0 && digits[static_cast<std::size_t>(i)] == '9')
        digits[static_cast<std::size_t>(i--)] = '0';
      if (i >= 0) {
        ++digits[static_cast<std::size_t>(i)];
      } else {
        digits.insert(digits.begin(), '1');
        ++exp10;
      }
    }
  }
  if (digits.find_first_not_of('0') == std::string::npos) return "0";

  auto digitAt = [&](int place) {
    const int i = exp10 - place;
    return i >= 0 && static_cast<std::size_t>(i) < digits.size() ? digits[static_cast<std::size_t>(i)] : '0';
  };
  std::string text = v < 0 ? "-" : "";
  for (int place = std::max(exp10, 0); place >= 0; --place) text.push_back(digitAt(place));
  std::string fraction;
  for (int place = -1; place >= -decimals; --place) fraction.push_back(digitAt(place));
  while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
  if (!fraction.empty()) text += "." + fraction;
  return text;
}

std::size_t HashOf(double d) {
  if (d == 0) d = 0;  // -0 equals 0
  return std::hash<double>{}(d);
}

}  // namespace

BFloat::BFloat(double num, int scale) : _num(num), _scale(scale) { Normalize(); }

void BFloat::Normalize() {
  if (!std::isfinite(_num)) return;  // no digits to count
  if (std::trunc(_num) == 0 && _scale > 0) {
    // Negative mantissas above -1 scale up like positive ones.
    if (_num != 0) {
      while (std::trunc(_num) == 0) {
        _num *= 10;
        _scale -= 1;
      }
    }
    return;
  }
  const int b = IntegerDigits(std::fabs(std::trunc(_num))) - 1;
  if (b == 0) return;
  _scale += b;
  _num /= std::pow(10.0, b);
  if (std::fabs(_num) >= 10) {  // the division rounded a run of nines up to 10
    _num /= 10;
    _scale += 1;
  }
}

void BFloat::ChangeScale(double e) {
  const double d = e - _scale;
  _num = d > MaxDigitScale ? 0 : _num / std::pow(10.0, d);
  _scale = e;
}

void BFloat::Align(BFloat& a, BFloat& b) {
  if (a._scale < b._scale) {
    a.ChangeScale(b._scale);
  } else if (b._scale < a._scale) {
    b.ChangeScale(a._scale);
  }
}

BFloat operator+(BFloat a, BFloat b) {
  BFloat::Align(a, b);
  a._num += b._num;
  a.Normalize();
  return a;
}

BFloat operator-(BFloat a, BFloat b) {
  BFloat::Align(a, b);
  a._num -= b._num;
  a.Normalize();
  return a;
}

BFloat operator*(BFloat a, BFloat b) {
  a._num *= b._num;
  a._scale += b._scale;
  a.Normalize();
  return a;
}

BFloat operator/(BFloat a, BFloat b) {
  if (a._scale < b._scale) a.ChangeScale(b._scale);
  a._num /= b._num;
  a._scale -= b._scale;
  a.Normalize();
  return a;
}

bool operator>(BFloat a, BFloat b) {
  BFloat::Align(a, b);
  return a._num > b._num;
}

bool operator<(BFloat a, BFloat b) {
  BFloat::Align(a, b);
  return a._num < b._num;
}

bool operator==(BFloat a, BFloat b) {
  BFloat::Align(a, b);
  return a._num == b._num;
}

BFloat BFloat::Pow(BFloat x, double y) {
  x._scale *= y;
  x._num = std::pow(x._num, y);
  x.Normalize();
  return x;
}

bool BFloat::Equals(const BFloat& other) const { return _num == other._num && _scale == other._scale; }

int BFloat::GetHashCode() const {
  const std::size_t h = HashOf(_num) * 31 + HashOf(_scale);
  return static_cast<int>(h ^ (h >> 32));
}

std::string BFloat::ToString() const { return ToString(BFloatStringFormat::UseLetters); }

std::string BFloat::ToString(BFloatStringFormat format) const {
  if (_num == 0) return "0";
  const double n = _num;
  const double e = _scale;
  if (!std::isfinite(n) || !std::isfinite(e)) return FormatDecimals(n * std::pow(10.0, e), 3);
  BFloat v = *this;  // re-expressed for the text only
  auto reexpress = [&v, e](double modulo) {
    const double c = std::fmod(std::trunc(e), modulo);
    if (c != 0) v.ChangeScale(e - c);
  };
  switch (format) {
    case BFloatStringFormat::Scientific:
      if (e <= 3) return FormatDecimals(n * std::pow(10.0, e), 3);
      if (e <= 6) return FormatDecimals(n * std::pow(10.0, e), 0);
      return FormatDecimals(n, 3) + "e" + FormatDecimals(e, 0);
    case BFloatStringFormat::UseLetters: {
      if (e < 3) return FormatDecimals(n * std::pow(10.0, e), 3);
      reexpress(3);
      const double s = v._scale;
      const std::string suffix = s <= 3 ? "k" : s <= 6 ? "m" : s <= 9 ? "b" : s <= 12 ? "t" : LetterCode(s);
      return FormatDecimals(v._num, 3) + suffix;
    }
    case BFloatStringFormat::ChineseAndLetters: {
      if (e < 4) return FormatDecimals(n * std::pow(10.0, e), 3);
      if (e > 15) {
        reexpress(3);
        return FormatDecimals(v._num, 3) + LetterCode(v._scale);
      }
      reexpress(4);
      const double s = v._scale;
      const char* suffix = s <= 4 ? "万" : s <= 8 ? "亿" : s <= 12 ? "万亿" : "兆";
      return FormatDecimals(v._num, 2) + suffix;
    }
  }
  return "";
}

std::string BFloat::LetterCode(double x) {
  auto letter = [](double index) {
    // Only exponents between 12 and 13 (left by fractional powers) reach -1.
    if (!(index >= 0 && index < static_cast<double>(_letters.size())))
      throw engine::IndexOutOfRangeException("no letter for exponent");
    return _letters[static_cast<std::size_t>(index)];
  };
  std::string text;
  const double q = (x - 13) / 3;
  text.insert(text.begin(), letter(std::trunc(std::fmod(q, 26))));
  double t = std::trunc(q / 26 + 1);
  while (t > 26) {
    text.insert(text.begin(), letter(std::trunc(std::fmod(t, 26))));
    t = std::trunc(t / 26);
  }
  text.insert(text.begin(), letter(t - 1));
  return text;
}

}  // namespace Quenvar::SDK

#pragma once
#include <string>
#include <string_view>
#include <type_traits>

namespace Quenvar::SDK {

/// The text forms of a BFloat.
enum class BFloatStringFormat { Scientific = 0, UseLetters = 1, ChineseAndLetters = 2 };

/// A number for idle-game quantities: a double mantissa and a separate
/// base-10 exponent, the value being `_num` × 10^`_scale`. Every
/// construction and operation normalises it to one non-zero digit before the
/// point (a magnitude below 1 with an exponent of 0 or less is left as it
/// is). Operands more than `MaxDigitScale` orders of magnitude below the
/// other one count as 0. Infinities and NaN pass through as doubles do.
class BFloat {
 public:
  /// The largest exponent gap across which the smaller operand still counts.
  static constexpr int MaxDigitScale = 14;

  /// Zero.
  constexpr BFloat() = default;
  /// (x, 0), normalised: from every integer, character and floating kind.
  template <class N>
  requires(std::is_arithmetic_v<N> && !std::is_same_v<N, bool>) BFloat(N x)
      : BFloat(static_cast<double>(x), 0) {}  // NOLINT(google-explicit-constructor)
  /// (num, scale), normalised.
  BFloat(double num, int scale);

  friend BFloat operator+(BFloat a, BFloat b);
  friend BFloat operator-(BFloat a, BFloat b);
  friend BFloat operator*(BFloat a, BFloat b);
  /// A zero divisor gives an infinite or NaN mantissa.
  friend BFloat operator/(BFloat a, BFloat b);
  /// Compare after aligning the exponents of copies.
  friend bool operator>(BFloat a, BFloat b);
  friend bool operator<(BFloat a, BFloat b);
  friend bool operator==(BFloat a, BFloat b);

  /// x^y: the mantissa raised to y, the exponent times y.
  static BFloat Pow(BFloat x, double y);

  /// Whether both fields are exactly equal (no alignment).
  bool Equals(const BFloat& other) const;
  int GetHashCode() const;

  /// `ToString(UseLetters)`.
  std::string ToString() const;
  /// The value as text (UTF-8), with "." as decimal separator; "0" for a zero
  /// mantissa. Leaves the value unchanged.
  std::string ToString(BFloatStringFormat format) const;

 private:
  void Normalize();
  /// Re-expresses the value with exponent `e`; a mantissa shifted more than
  /// MaxDigitScale places down becomes 0.
  void ChangeScale(double e);
  static void Align(BFloat& a, BFloat& b);
  static std::string LetterCode(double x);

  static constexpr std::string_view _letters = "abcdefghijklmnopqrstuvwxyz";

  double _num = 0;
  double _scale = 0;
};

}  // namespace Quenvar::SDK

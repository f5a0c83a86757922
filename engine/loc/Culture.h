#pragma once
#include <string>

namespace engine {

/// The player's number conventions, as far as the game's number texts use
/// them: the decimal separator. Read from the process locale by the same
/// rule as the language, with the numeric category in place of the
/// messages one (`LC_ALL`, then `LC_NUMERIC`, then `LANG`), and looked up
/// in the C library's locale data. Formats that must not depend on the
/// player (stored values, logs) never ask it.
class Culture {
 public:
  /// The culture of this process, read from its environment at first use
  /// after a `Reset`.
  static const Culture& Current();
  /// Forgets the current culture, so the next use reads the environment
  /// again (each runtime starts so).
  static void Reset();

  /// A point, whatever the locale.
  static Culture Invariant() { return Culture{}; }
  /// The locale that decides number texts: the first set and non-empty of
  /// `LC_ALL`, `LC_NUMERIC`, `LANG` (null for unset).
  static std::string NumericLocale(const char* lcAll, const char* lcNumeric, const char* lang);
  /// The culture of a locale name such as "de_DE.UTF-8": invariant for "",
  /// "C" and "POSIX"; for a locale the system does not have, invariant as
  /// well, and `known()` is false.
  static Culture OfLocale(const std::string& locale);

  /// The locale it was made from ("" for the invariant culture).
  const std::string& locale() const { return locale_; }
  /// Whether the system had the locale's data.
  bool known() const { return known_; }
  /// "." or the locale's separator, such as "," (UTF-8).
  const std::string& decimalSeparator() const { return decimalSeparator_; }

 private:
  std::string locale_;
  bool known_ = true;
  std::string decimalSeparator_ = ".";
};

}  // namespace engine

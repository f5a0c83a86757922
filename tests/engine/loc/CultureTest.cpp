/*
 * Checks how the numeric locale is chosen from three settings, the first non-empty one winning,
 * and that an unknown locale falls back to a point as decimal separator while reporting itself as
 * not known.
 */
#include <gtest/gtest.h>

#include "engine/loc/Culture.h"

using engine::Culture;

TEST(Culture, TheNumericLocaleFollowsPosixPrecedence) {
  struct Case {
    const char *lcAll, *lcNumeric, *lang, *expected;
  } cases[] = {
      {nullptr, nullptr, "de_DE.UTF-8", "de_DE.UTF-8"},
      {nullptr, "fr_FR", "de_DE.UTF-8", "fr_FR"},
      {"C", "fr_FR", "de_DE.UTF-8", "C"},
      {"", "", "de_DE", "de_DE"},  // empty values count as unset
      {nullptr, nullptr, nullptr, ""},
  };
  // Null pointers are shown as "-", since streaming a null C string is not allowed.
  for (const Case& c : cases)
    EXPECT_EQ(Culture::NumericLocale(c.lcAll, c.lcNumeric, c.lang), c.expected)
        << (c.lcAll ? c.lcAll : "-") << " " << (c.lcNumeric ? c.lcNumeric : "-") << " "
        << (c.lang ? c.lang : "-");
}

TEST(Culture, ALocaleTheSystemLacksOrTheCLocaleWritesAPoint) {
  struct Case {
    const char* locale;
    bool known;
  } cases[] = {{"", true}, {"C", true}, {"POSIX", true}, {"C.UTF-8", true}, {"xx_YY.UTF-8", false}};
  for (const Case& c : cases) {
    const Culture culture = Culture::OfLocale(c.locale);
    EXPECT_EQ(culture.decimalSeparator(), ".") << c.locale;
    EXPECT_EQ(culture.known(), c.known) << c.locale;
  }
}

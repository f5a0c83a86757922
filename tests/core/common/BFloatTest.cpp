#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "core/common/BFloat.h"

using Quenvar::SDK::BFloat;
using Quenvar::SDK::BFloatStringFormat;

namespace {

// Fields are private; the scientific text shows them well enough in a failure.
::testing::AssertionResult SameFields(const BFloat& got, const BFloat& want) {
  if (got.Equals(want)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << got.ToString(BFloatStringFormat::Scientific) << " is not "
                                       << want.ToString(BFloatStringFormat::Scientific);
}

}  // namespace

TEST(BFloatTest, TextForms) {
  struct Case {
    BFloat value;
    BFloatStringFormat format;
    const char* text;
  };
  using F = BFloatStringFormat;
  const Case cases[] = {
      {BFloat(1234), F::UseLetters, "1.234k"},
      {BFloat(12345), F::UseLetters, "12.345k"},
      {BFloat(999), F::UseLetters, "999"},
      {BFloat(0.5), F::UseLetters, "0.5"},
      {BFloat(-1234), F::UseLetters, "-1.234k"},
      {BFloat(1500000), F::UseLetters, "1.5m"},
      {BFloat(2.5, 10), F::UseLetters, "25b"},
      {BFloat(1, 12), F::UseLetters, "1t"},
      {BFloat(1e15), F::UseLetters, "1aa"},
      {BFloat(1e18), F::UseLetters, "1ab"},
      {BFloat(1, 90), F::UseLetters, "1az"},
      {BFloat(1, 93), F::UseLetters, "1ba"},
      {BFloat(1, 2040), F::UseLetters, "1zz"},
      {BFloat(1, 2043), F::UseLetters, "1aba"},   // the third letter starts past a leading count of 26
      {BFloat(1234.5), F::UseLetters, "1.235k"},  // rounded half away from zero, as written
      {BFloat(1234567), F::Scientific, "1234567"},
      {BFloat(12345678), F::Scientific, "1.235e7"},
      {BFloat(1.5, 3), F::Scientific, "1500"},
      {BFloat(0.25), F::Scientific, "0.25"},
      {BFloat(12345), F::ChineseAndLetters, "1.23万"},
      {BFloat(123456789), F::ChineseAndLetters, "1.23亿"},
      {BFloat(1, 12), F::ChineseAndLetters, "1万亿"},
      {BFloat(1, 13), F::ChineseAndLetters, "10万亿"},
      {BFloat(9999), F::ChineseAndLetters, "9999"},
      {BFloat(1, 16), F::ChineseAndLetters, "10aa"},
      {BFloat(0), F::Scientific, "0"},
      {BFloat(0), F::UseLetters, "0"},
      {BFloat(0, 5), F::ChineseAndLetters, "0"},
      {BFloat(1234), static_cast<F>(7), ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.value.ToString(c.format), c.text)
        << c.value.ToString(F::Scientific) << " format " << static_cast<int>(c.format);
  EXPECT_EQ(BFloat(12345).ToString(), "12.345k");
}

TEST(BFloatTest, FormattingLeavesTheValueAsItWas) {
  BFloat a(12345);
  EXPECT_EQ(a.ToString(BFloatStringFormat::UseLetters), "12.345k");
  EXPECT_EQ(a.ToString(BFloatStringFormat::ChineseAndLetters), "1.23万");
  EXPECT_TRUE(SameFields(a, BFloat(1.2345, 4)));
}

TEST(BFloatTest, NormalisationKeepsOneDigitBeforeThePoint) {
  struct Case {
    BFloat got, want;
  };
  const Case cases[] = {
      {BFloat(1234), BFloat(1.234, 3)},
      {BFloat(0.05, 1), BFloat(5, -1)},
      {BFloat(-0.05, 1), BFloat(-5, -1)},
      {BFloat(1e300), BFloat(1, 300)},
      {BFloat(99999999999999991611392.0), BFloat(1, 23)},  // the division rounds up to 10
  };
  for (const Case& c : cases) EXPECT_TRUE(SameFields(c.got, c.want));
  // Below 1 with an exponent of 0 or less, and zero with any exponent, stay as they are.
  EXPECT_EQ(BFloat(0.025, 0).ToString(BFloatStringFormat::Scientific), "0.025");
  EXPECT_FALSE(BFloat(0, 5).Equals(BFloat(0)));
  EXPECT_TRUE(BFloat(0, 5) == BFloat(0));
}

TEST(BFloatTest, Arithmetic) {
  struct Case {
    BFloat got, want;
  };
  const Case cases[] = {
      {BFloat(1.5, 3) + BFloat(2, 2), BFloat(1.7, 3)}, {BFloat(2, 2) + BFloat(1.5, 3), BFloat(1.7, 3)},
      {BFloat(2, 3) - BFloat(1.5, 3), BFloat(5, 2)},   {BFloat(5, 3) * BFloat(4, 2), BFloat(2, 6)},
      {BFloat(1, 2) / BFloat(4, 3), BFloat(0.025, 0)}, {BFloat(1, 3) / BFloat(4, 2), BFloat(2.5, 0)},
      {BFloat(1, 20) + BFloat(5, 5), BFloat(1, 20)},  // more than 14 orders below: dropped
      {BFloat::Pow(BFloat(2, 3), 2), BFloat(4, 6)},    {BFloat::Pow(BFloat(10), 3), BFloat(1, 3)},
  };
  for (const Case& c : cases) EXPECT_TRUE(SameFields(c.got, c.want));
  EXPECT_TRUE(BFloat(1, 20) + BFloat(5, 6) > BFloat(1, 20));  // 14 orders below still counts
  EXPECT_EQ((BFloat(1) / BFloat(0)).ToString(), "inf");
  EXPECT_NE((BFloat(0) / BFloat(0)).ToString().find("nan"), std::string::npos);
}

TEST(BFloatTest, ComparisonsAlignCopies) {
  EXPECT_TRUE(BFloat(1, 20) > BFloat(9, 5));
  EXPECT_TRUE(BFloat(9, 5) < BFloat(1, 20));
  EXPECT_TRUE(BFloat(1500) > BFloat(999));
  EXPECT_FALSE(BFloat(999) > BFloat(1500));
  EXPECT_TRUE(BFloat(-5) < BFloat(2));
  EXPECT_TRUE(BFloat(1.5, 3) == BFloat(1500));
  EXPECT_TRUE(BFloat(1, 20) == BFloat(1, 20) + BFloat(9, 5));

  BFloat a(9, 5);
  const BFloat big(1, 20);
  EXPECT_TRUE(big > a);
  EXPECT_TRUE(SameFields(a, BFloat(9, 5)));  // the operand was not aligned in place

  for (const BFloat& v : {BFloat(0), BFloat(-3.25), BFloat(7, 40), BFloat(1, -8)}) {
    EXPECT_TRUE(v == v);
    EXPECT_FALSE(v != v);
    EXPECT_TRUE(v.Equals(BFloat(v)));
    EXPECT_EQ(v.GetHashCode(), BFloat(v).GetHashCode());
  }
  EXPECT_EQ(BFloat(-0.0).GetHashCode(), BFloat(0.0).GetHashCode());
}

TEST(BFloatTest, ConvertsFromEveryNumericKind) {
  const BFloat want(65);
  EXPECT_TRUE(SameFields(std::int8_t{65}, want));
  EXPECT_TRUE(SameFields(std::uint8_t{65}, want));
  EXPECT_TRUE(SameFields(std::int16_t{65}, want));
  EXPECT_TRUE(SameFields(std::uint16_t{65}, want));
  EXPECT_TRUE(SameFields(u'A', want));
  EXPECT_TRUE(SameFields(65u, want));
  EXPECT_TRUE(SameFields(std::int64_t{65}, want));
  EXPECT_TRUE(SameFields(std::uint64_t{65}, want));
  EXPECT_TRUE(SameFields(65.f, want));
  EXPECT_EQ(BFloat(std::numeric_limits<std::uint64_t>::max()).ToString(), "18.447ab");
  const BFloat sum = BFloat(1000) + 234;
  EXPECT_EQ(sum.ToString(), "1.234k");
}

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <string>

#include "engine/Exceptions.h"
#include "engine/loc/Culture.h"
#include "kit/ui/NumberFormat.h"
#include "kit/ui/UITweenScaleFunction.h"
#include "support/ScopedEnv.h"

using namespace Quenvar::SDK;

TEST(Formats, CurrencyAndNumberTexts) {
  struct Case {
    int number;
    const char* want;
  };
  const Case currency[] = {
      {999, "999"},
      {1000, "1.00k"},
      {1999, "2.00k"},
      {999999, "1000.00k"},
      {1000000, "1.00M"},
      {-5000, "-5000"},
      {2147483647, "2147.48M"},
      // exact decimal halves round away from zero, just below them down
      {1005, "1.01k"},
      {1004, "1.00k"},
      {1995, "2.00k"},
      {1235000, "1.24M"},
      {1234999, "1.23M"},
      {999995, "1000.00k"},
  };
  for (const Case& c : currency) EXPECT_EQ(CurrencyFormat::BigNumber(c.number), c.want) << c.number;

  struct FCase {
    float number;
    NumberFormatType type;
    const char* want;
  };
  using T = NumberFormatType;
  const FCase numbers[] = {
      {2.5f, T::Sec, "2.5/sec"},
      {3.f, T::Sec, "3/sec"},
      {1.256f, T::Sec, "1.26/sec"},
      // halves of the decimal value: as floats 1.005 and 2.675 lie just below them
      {1.005f, T::Sec, "1.01/sec"},
      {2.675f, T::Sec, "2.68/sec"},
      {-1.005f, T::Sec, "-1.01/sec"},
      {0.125f, T::Sec, "0.13/sec"},
      {1.0049f, T::Sec, "1/sec"},
      {9.995f, T::Sec, "10/sec"},
      {-0.004f, T::Sec, "0/sec"},
      {1234.5f, T::Sec, "1234.5/sec"},
      {100.f, T::Sec, "100/sec"},
      {4.f, T::None, ""},
      {2.5f, T::Simple, "2.5"},
      {0.1f, T::Simple, "0.1"},
      {-2.5f, T::Simple, "-2.5"},
      {0.f, T::Simple, "0"},
      {100000.f, T::Simple, "100000"},
      {0.0001f, T::Simple, "0.0001"},
      {0.00015f, T::Simple, "0.00015"},
      {16777216.f, T::Simple, "16777216"},
      {123456789.f, T::Simple, "123456790"},  // the float's shortest digits, then zeros
      {1e9f, T::Simple, "1E+09"},
      {1e-5f, T::Simple, "1E-05"},
      {1.5e20f, T::Simple, "1.5E+20"},
  };
  for (const FCase& c : numbers) EXPECT_EQ(NumberFormat::Format(c.number, c.type), c.want) << c.number;
  EXPECT_THROW(NumberFormat::Format(1, static_cast<NumberFormatType>(7)),
               engine::ArgumentOutOfRangeException);
}

// Sec and BigNumber write the current culture's decimal separator; Simple
// and the process's own C locale never change a text.
TEST(Formats, SecAndBigNumberFollowTheCurrentCultureAndSimpleStaysInvariant) {
  const bool comma = engine::Culture::OfLocale("de_DE.UTF-8").decimalSeparator() == ",";
  if (!comma) {
    // CI makes one (.ci/run) and sets this, so there the case cannot pass by skipping.
    if (std::getenv("ANTWALL_REQUIRE_COMMA_LOCALE") != nullptr)
      FAIL() << "no de_DE.UTF-8 locale is installed";
    GTEST_SKIP() << "no de_DE.UTF-8 locale is installed";
  }
  struct Case {
    const char* lang;
    const char* processLocale;  // setlocale: the C library's, which no text may follow
    const char* sec;
    const char* k;
    const char* m;
  };
  const Case cases[] = {
      {"C", "C", "2.5/sec", "1.50k", "2.50M"},
      {"C", "de_DE.UTF-8", "2.5/sec", "1.50k", "2.50M"},
      {"de_DE.UTF-8", "C", "2,5/sec", "1,50k", "2,50M"},
      {"de_DE.UTF-8", "de_DE.UTF-8", "2,5/sec", "1,50k", "2,50M"},
      {"xx_YY.UTF-8", "C", "2.5/sec", "1.50k", "2.50M"},  // not installed
  };
  const std::string saved = std::setlocale(LC_ALL, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.lang) + " with the C library in " + c.processLocale);
    testsupport::ScopedEnv lang("LANG", c.lang);
    engine::Culture::Reset();
    ASSERT_NE(std::setlocale(LC_ALL, c.processLocale), nullptr);
    EXPECT_EQ(NumberFormat::Format(2.5f, NumberFormatType::Sec), c.sec);
    EXPECT_EQ(NumberFormat::Format(3.f, NumberFormatType::Sec), "3/sec");
    EXPECT_EQ(CurrencyFormat::BigNumber(1500), c.k);
    EXPECT_EQ(CurrencyFormat::BigNumber(2500000), c.m);
    EXPECT_EQ(CurrencyFormat::BigNumber(-5000), "-5000");
    EXPECT_EQ(NumberFormat::Format(2.5f, NumberFormatType::Simple), "2.5");
    std::setlocale(LC_ALL, saved.c_str());
  }
  engine::Culture::Reset();
}

TEST(EasingCurves, EndpointsAndKnownValues) {
  for (int i = 0; i <= 15; ++i) {
    auto f = UITweenScaleFunctionConversion::Apply(static_cast<UITweenScaleFunction>(i));
    EXPECT_NEAR(f(0.f), 0.f, 1e-6) << i;
    EXPECT_NEAR(f(1.f), 1.f, 1e-6) << i;
  }
  struct Case {
    UITweenScaleFunction curve;
    float p, want;
  };
  using F = UITweenScaleFunction;
  const Case cases[] = {
      {F::Linear, 0.3f, 0.3f},          {F::SineEaseIn, 0.5f, 0.29289f},   {F::SineEaseOut, 0.5f, 0.70711f},
      {F::SineEaseInOut, 0.25f, 0.14645f}, {F::QuadraticEaseIn, 0.5f, 0.25f}, {F::QuadraticEaseOut, 0.5f, 0.75f},
      {F::QuadraticEaseInOut, 0.25f, 0.125f}, {F::QuadraticEaseInOut, 0.75f, 0.875f},
      {F::CubicEaseIn, 0.5f, 0.125f},   {F::CubicEaseOut, 0.5f, 0.875f},  {F::CubicEaseInOut, 0.75f, 0.9375f},
      {F::QuarticEaseIn, 0.5f, 0.0625f}, {F::QuarticEaseOut, 0.5f, 0.9375f}, {F::QuarticEaseInOut, 0.25f, 0.03125f},
      {F::QuinticEaseIn, 0.5f, 0.03125f}, {F::QuinticEaseOut, 0.5f, 0.96875f}, {F::QuinticEaseInOut, 0.75f, 0.984375f},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(UITweenScaleFunctionConversion::Apply(c.curve)(c.p), c.want, 1e-4) << static_cast<int>(c.curve);
  EXPECT_EQ(UITweenScaleFunctionConversion::Apply(static_cast<F>(99))(0.3f), 0.3f);
  EXPECT_GT(UITweenScaleFunctionConversion::Apply(F::QuadraticEaseIn)(1.5f), 2.f);  // not clamped
}

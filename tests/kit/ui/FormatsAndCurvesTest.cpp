#include <clocale>
#include <string>

#include <gtest/gtest.h>

#include "engine/Exceptions.h"
#include "kit/ui/NumberFormat.h"
#include "kit/ui/UITweenScaleFunction.h"

using namespace Quenvar::SDK;

TEST(Formats, CurrencyAndNumberTexts) {
  struct Case {
    int number;
    const char* want;
  };
  for (auto c : {Case{999, "999"}, Case{1000, "1.00k"}, Case{1999, "2.00k"}, Case{999999, "1000.00k"},
                 Case{1000000, "1.00M"}, Case{-5000, "-5000"}, Case{2147483647, "2147.48M"}})
    EXPECT_EQ(CurrencyFormat::BigNumber(c.number), c.want) << c.number;

  struct FCase {
    float number;
    NumberFormatType type;
    const char* want;
  };
  for (auto c : {FCase{2.5f, NumberFormatType::Sec, "2.5/sec"}, FCase{3.f, NumberFormatType::Sec, "3/sec"},
                 FCase{1.256f, NumberFormatType::Sec, "1.26/sec"}, FCase{4.f, NumberFormatType::None, ""},
                 FCase{2.5f, NumberFormatType::Simple, "2.5"}, FCase{0.1f, NumberFormatType::Simple, "0.1"}})
    EXPECT_EQ(NumberFormat::Format(c.number, c.type), c.want) << c.number;
  EXPECT_THROW(NumberFormat::Format(1, static_cast<NumberFormatType>(7)), engine::ArgumentOutOfRangeException);
}

TEST(Formats, IgnoreTheProcessLocale) {
  const char* old = std::setlocale(LC_ALL, nullptr);
  std::string saved = old ? old : "C";
  bool comma = std::setlocale(LC_ALL, "de_DE.UTF-8") || std::setlocale(LC_ALL, "fr_FR.UTF-8");
  EXPECT_EQ(NumberFormat::Format(2.5f, NumberFormatType::Sec), "2.5/sec");
  EXPECT_EQ(CurrencyFormat::BigNumber(1500), "1.50k");
  std::setlocale(LC_ALL, saved.c_str());
  if (!comma) GTEST_SKIP() << "no decimal-comma locale installed";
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

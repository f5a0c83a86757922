#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "services/analytics/BusinessValidation.h"
#include "services/analytics/DebugAnalytics.h"

using namespace Quenvar::SDK::Analytics;

TEST(DebugAnalytics, WritesOneLineInItsFormatPerReport) {
  DebugAnalytics sink;
  BusinessValidation receipt("receipt");
  struct Case {
    std::function<void()> call;
    std::string line;
  };
  const Case cases[] = {
      {[&] { sink.SendProgression(ProgressionStatus::Start, 1); },
       "DebugAnalytics SendProgression => status Start, levelId 1"},
      {[&] { sink.SendProgression(ProgressionStatus::Win, 3, 250); },
       "DebugAnalytics SendProgression => status Win, levelId 3, score 250"},
      {[&] { sink.SendProgression(static_cast<ProgressionStatus>(7), -2); },
       "DebugAnalytics SendProgression => status 7, levelId -2"},
      {[&] { sink.CustomProgression(ProgressionStatus::Fail, "a", "b", "c"); },
       "DebugAnalytics SendCustomProgression => status Fail, p1 a, p2 b, p3 c"},
      {[&] { sink.SendAd(AdType::Reward, AdAction::Show, "pl"); },
       "DebugAnalytics SendAd => AdType Reward, AdAction Show, placementId pl"},
      {[&] { sink.SendAd(AdType::Interstitial, AdAction::FailedShow, AdError::NoFill, "pl"); },
       "DebugAnalytics SendAd => AdType Interstitial, AdAction FailedShow, AdError NoFill, placementId pl"},
      {[&] { sink.SendBusiness("USD", 99, "gems", "shop", &receipt); },
       "DebugAnalytics SendBusiness => currency USD, amount 99, itemId gems, location shop, validation "
       "Quenvar::SDK::Analytics::BusinessValidation"},
      {[&] { sink.SendBusiness("USD", 99, "gems", "shop", nullptr); },
       "DebugAnalytics SendBusiness => currency USD, amount 99, itemId gems, location shop, validation "},
      {[&] { sink.SendResource(true, "coin", 5, "reward", "level"); },
       "DebugAnalytics SendResource => isSource True, currency coin, amount 5, itemType reward, itemId "
       "level"},
      {[&] { sink.SendResource(false, "ham", 1, "wall", ""); },
       "DebugAnalytics SendResource => isSource False, currency ham, amount 1, itemType wall, itemId "},
      {[&] {
         sink.SendCustom({"a", "b", "c"});
       },
       "DebugAnalytics SendCustom => keys a:b:c"},
      {[&] { sink.SendCustom({}); }, "DebugAnalytics SendCustom => keys "},
  };
  for (const auto& c : cases) {
    std::vector<std::string> lines;
    auto old = engine::Log::SetSink([&](engine::LogLevel, std::string_view m) { lines.emplace_back(m); });
    c.call();
    engine::Log::SetSink(std::move(old));
    EXPECT_EQ(lines, std::vector<std::string>{c.line});
  }
}

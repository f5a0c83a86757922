#include <gtest/gtest.h>

#include "engine/inject/Container.h"
#include "services/analytics/AnalyticsBind.h"
#include "services/analytics/DebugAnalytics.h"

using namespace Quenvar::SDK::Analytics;

TEST(AnalyticsBind, BindsTheOneSinkUnderEveryReportingInterface) {
  engine::inject::Container container;
  DebugAnalytics sink;
  AnalyticsBind::Apply(container, sink);
  EXPECT_EQ(&container.Resolve<IAnalytics>(), static_cast<IAnalytics*>(&sink));
  EXPECT_EQ(&container.Resolve<IProgression>(), static_cast<IProgression*>(&sink));
  EXPECT_EQ(&container.Resolve<ISendAd>(), static_cast<ISendAd*>(&sink));
  EXPECT_EQ(&container.Resolve<IBusiness>(), static_cast<IBusiness*>(&sink));
}

#include <gtest/gtest.h>

#include <string>

#include "services/analytics/DelayInit.h"

using Quenvar::SDK::Quenvar::SDK::Integration::DelayInit::DelayInit;

TEST(DelayInit, CallbacksWaitForTheFirstInitAndRunOnceInOrder) {
  DelayInit init;
  std::string ran;
  init.Register([&] { ran += 'a'; });
  init.Register([&] {
    ran += 'b';
    init.Register([&] { ran += 'n'; });  // registered while running: runs at once
  });
  init.Register([&] { ran += 'c'; });
  EXPECT_EQ(ran, "");
  init.Init();
  EXPECT_EQ(ran, "abnc");
  init.Register([&] { ran += 'd'; });  // after Init: at once
  EXPECT_EQ(ran, "abncd");
  init.Init();  // a second Init runs nothing
  EXPECT_EQ(ran, "abncd");
}

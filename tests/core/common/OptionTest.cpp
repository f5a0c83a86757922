/*
 * Checks an optional value that is also a range of zero or one elements: when filled, iteration
 * yields the element once and Value returns it, and when empty, a loop body does not run and Value
 * throws.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/common/Option.h"
#include "engine/Exceptions.h"

namespace {

using Quenvar::SDK::Option;

TEST(OptionTest, SomeHoldsOneElementAndIterates) {
  const auto some = Option<std::string>::Some("ant");
  EXPECT_FALSE(some.IsEmpty());
  EXPECT_EQ(some.Value(), "ant");
  std::vector<std::string> seen(some.begin(), some.end());
  EXPECT_EQ(seen, std::vector<std::string>{"ant"});
}

TEST(OptionTest, NoneIsEmptyAndValueThrowsIndexOutOfRange) {
  const auto none = Option<int>::None();
  EXPECT_TRUE(none.IsEmpty());
  EXPECT_TRUE(none.Content().empty());
  int count = 0;
  for ([[maybe_unused]] int v : none) ++count;
  EXPECT_EQ(count, 0);
  EXPECT_THROW((void)none.Value(), engine::IndexOutOfRangeException);
}

}  // namespace

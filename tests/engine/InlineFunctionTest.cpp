/*
 * Checks that a callable held in a fixed-size InlineFunction behaves the same whether it fits the
 * inline space or goes to the heap. One templated check runs on a small and a large callable,
 * reading the call count to see whose state was used and a shared token's use count to see how
 * many copies are alive. The other tests cover empty functions and the passing of arguments and
 * results.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <utility>

#include "engine/InlineFunction.h"

namespace {

using Counter = engine::InlineFunction<int(), 32>;

// A counting callable whose captures fit in 32 bytes, and one that does not.
struct Small {
  std::shared_ptr<int> token;
  int count = 0;
  int operator()() { return ++count; }
};
struct Large {
  std::shared_ptr<int> token;
  int count = 0;
  // These 64 bytes alone exceed the 32 of Counter, which forces the heap path.
  std::array<char, 64> padding{};
  int operator()() { return ++count; }
};
// Without these two checks a change in size could leave both runs on the same storage path
// unnoticed.
static_assert(Counter::FitsInside<Small>());
static_assert(!Counter::FitsInside<Large>());

template <class F>
void CheckCopiesMovesAndAssignments() {
  auto token = std::make_shared<int>(0);
  {
    Counter f = F{token};
    EXPECT_EQ(f(), 1);
    Counter copy = f;  // its own state from here on
    EXPECT_EQ(copy(), 2);
    EXPECT_EQ(f(), 2);
    // Three owners: the local token, f and copy. The move below keeps it at three, since the
    // capture changes hands.
    EXPECT_EQ(token.use_count(), 3);
    Counter moved = std::move(f);
    EXPECT_FALSE(f);  // NOLINT(bugprone-use-after-move): a moved-from one is empty
    EXPECT_EQ(moved(), 3);
    EXPECT_EQ(token.use_count(), 3);
    // Assignment drops the old capture of copy and takes the state of moved, whose count is 3, so
    // the next call gives 4.
    copy = moved;
    EXPECT_EQ(copy(), 4);
    EXPECT_EQ(token.use_count(), 3);
    copy = Counter([] { return 100; });
    EXPECT_EQ(copy(), 100);
    EXPECT_EQ(token.use_count(), 2);
    moved = nullptr;
    EXPECT_EQ(token.use_count(), 1);
  }
  EXPECT_EQ(token.use_count(), 1);
}

}  // namespace

TEST(InlineFunction, CopiesMovesAndAssignmentsKeepOneStateEachAndReleaseCapturesOnce) {
  {
    SCOPED_TRACE("inside");
    CheckCopiesMovesAndAssignments<Small>();
  }
  {
    SCOPED_TRACE("on the heap");
    CheckCopiesMovesAndAssignments<Large>();
  }
}

TEST(InlineFunction, MadeFromNothingItIsEmptyAndCallingItThrows) {
  int (*none)() = nullptr;
  Counter moved = [] { return 1; };
  // Empties `moved`, so that moving from it again below yields an empty function.
  Counter takes = std::move(moved);
  const Counter empties[] = {Counter(),     Counter(nullptr),   Counter(std::function<int()>()),
                             Counter(none), Counter(Counter()), std::move(moved)};
  for (const Counter& f : empties) {
    EXPECT_FALSE(f);
    EXPECT_TRUE(f == nullptr);
    EXPECT_THROW(f(), std::bad_function_call);
  }
  EXPECT_EQ(takes(), 1);
}

TEST(InlineFunction, ArgumentsAndResultsPassThroughAsDeclared) {
  engine::InlineFunction<int(int&, int), 16> add = [](int& total, int n) { return total += n; };
  int total = 1;
  // The sum must reach the caller's `total`; passing the int& as a copy would leave it at 1.
  EXPECT_EQ(add(total, 2), 3);
  EXPECT_EQ(total, 3);
  engine::InlineFunction<int(int), 16> fromStd = std::function<int(int)>([](int n) { return n * 2; });
  EXPECT_EQ(fromStd(21), 42);
}

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <unordered_set>
#include <vector>

#include "core/common/ArrayCopy.h"
#include "core/common/AutoDisposableOne.h"
#include "core/common/DisposableList.h"
#include "core/common/HashSetExtensions.h"
#include "core/common/Int32Text.h"
#include "core/common/ListExtensions.h"
#include "core/common/PseudoEnum.h"
#include "core/common/RemoteConfigValInt.h"
#include "core/common/UniqueQueue.h"
#include "engine/Exceptions.h"
#include "engine/rx/Disposable.h"

using namespace Quenvar::SDK;
using engine::rx::Disposable;

namespace {

/// Disposables that record their disposal by name.
struct DisposeLog {
  Disposable Make(std::string name) {
    return Disposable::Create([this, name] { order.push_back(name); });
  }
  std::vector<std::string> order;
};

}  // namespace

TEST(DisposableListTest, DisposesInInsertionOrderOnceAndCanBeRefilled) {
  DisposeLog log;
  DisposableList list(1);
  list.Dispose();  // empty: nothing to do
  Disposable a = log.Make("a");
  list.Add(a);
  list.Add(log.Make("b"));
  list.Add(a);  // the same subscription twice is still disposed once
  list.Dispose();
  list.Dispose();
  EXPECT_EQ(log.order, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(list.Count(), 0u);

  list.Add(log.Make("c"));
  list.Dispose();
  EXPECT_EQ(log.order, (std::vector<std::string>{"a", "b", "c"}));
}

TEST(DisposableListTest, AFailingItemStopsThePassAndKeepsTheRest) {
  DisposeLog log;
  DisposableList list(4);
  list.Add(log.Make("a"));
  list.Add(Disposable::Create([] { throw std::runtime_error("boom"); }));
  list.Add(log.Make("c"));
  EXPECT_THROW(list.Dispose(), std::runtime_error);
  EXPECT_EQ(log.order, std::vector<std::string>{"a"});
  EXPECT_EQ(list.Count(), 1u);
  list.Dispose();
  EXPECT_EQ(log.order, (std::vector<std::string>{"a", "c"}));
}

TEST(DisposableListTest, ReleasingTheListDisposesWhatItStillHolds) {
  DisposeLog log;
  {
    DisposableList list(2);
    list.Add(log.Make("a"));
    list.Add(Disposable::Create([] { throw std::runtime_error("boom"); }));
    list.Add(log.Make("c"));
  }
  EXPECT_EQ(log.order, (std::vector<std::string>{"a", "c"}));
}

TEST(AutoDisposableOneTest, ReplaceEndsTheHeldOneAndDisposeForgetsIt) {
  DisposeLog log;
  AutoDisposableOne one;
  one.Dispose();  // nothing held
  one.Replace(log.Make("a"));
  EXPECT_TRUE(log.order.empty());
  one.Replace(log.Make("b"));
  EXPECT_EQ(log.order, std::vector<std::string>{"a"});
  one.Dispose();
  one.Dispose();
  EXPECT_EQ(log.order, (std::vector<std::string>{"a", "b"}));
}

TEST(UniqueQueueTest, KeepsEachElementOnceInArrivalOrder) {
  UniqueQueue<std::string> queue;
  queue.Enqueue("a");
  queue.Enqueue("b");
  queue.Enqueue("a");
  EXPECT_EQ(queue.Count(), 2u);
  EXPECT_EQ(std::vector<std::string>(queue.begin(), queue.end()), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(queue.Peek(), "a");
  EXPECT_EQ(queue.Dequeue(), "a");
  EXPECT_FALSE(queue.Contains("a"));
  queue.Enqueue("a");  // forgotten by the set, so it joins again behind b
  EXPECT_EQ(std::vector<std::string>(queue.begin(), queue.end()), (std::vector<std::string>{"b", "a"}));
  queue.Clear();
  EXPECT_EQ(queue.Count(), 0u);
  queue.Enqueue("b");  // Clear empties the set too
  EXPECT_EQ(queue.Count(), 1u);
}

TEST(UniqueQueueTest, EmptyQueueRefusesPeekAndDequeue) {
  UniqueQueue<int> queue;
  EXPECT_THROW(queue.Peek(), engine::InvalidOperationException);
  EXPECT_THROW(queue.Dequeue(), engine::InvalidOperationException);
}

namespace {

class Flavour : PseudoEnum<std::string, int> {
 public:
  static Map& All() {
    static Map all;
    return all;
  }
  static int Add(const std::string& name, int value) { return Create(All(), name, value); }
  static int Find(const std::string& name) { return FindByKey(All(), name); }
};

std::string MessageOf(const std::function<void()>& call) {
  try {
    call();
  } catch (const engine::SystemException& e) {
    return e.what();
  }
  return "no error";
}

}  // namespace

TEST(PseudoEnumTest, NamesMapToTheirValuesOnce) {
  EXPECT_EQ(Flavour::Add("sweet", 1), 1);
  EXPECT_EQ(Flavour::Add("sour", 2), 2);
  EXPECT_EQ(Flavour::Find("sour"), 2);
  EXPECT_EQ(MessageOf([] { Flavour::Add("sweet", 3); }), "PseudoEnum with name sweet is already created");
  EXPECT_EQ(Flavour::Find("sweet"), 1);
  EXPECT_EQ(MessageOf([] { Flavour::Find("bitter"); }), "PseudoEnum with name bitter do not exist");
}

TEST(ArrayCopyTest, AppendAndChangeLeaveTheSourceAlone) {
  const std::vector<int> source{1, 2};
  EXPECT_EQ(ArrayCopy::Append(source, 3), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(ArrayCopy::Append(std::span<const int>(), 7), std::vector<int>{7});
  EXPECT_EQ(ArrayCopy::Change(source, [](int v) { return v * 10; }), (std::vector<int>{10, 20}));
  EXPECT_EQ(source, (std::vector<int>{1, 2}));
}

TEST(ListExtensionsTest, AddMultipleAppendsCountCopies) {
  std::vector<char> list{'x'};
  ListExtensions::AddMultiple(list, 'a', 3);
  ListExtensions::AddMultiple(list, 'b', 0);
  ListExtensions::AddMultiple(list, 'c', -2);
  EXPECT_EQ(list, (std::vector<char>{'x', 'a', 'a', 'a'}));
}

TEST(ListExtensionsTest, SwapRemoveMovesTheLastIntoTheGap) {
  struct Case {
    int removeAt;
    std::vector<char> expected;
  };
  for (const Case& c : {Case{1, {'a', 'c'}}, Case{2, {'a', 'b'}}, Case{0, {'c', 'b'}}}) {
    std::vector<char> list{'a', 'b', 'c'};
    ListExtensions::SwapRemove(list, c.removeAt);
    EXPECT_EQ(list, c.expected) << "removeAt " << c.removeAt;
  }
  std::vector<char> list{'a'};
  EXPECT_THROW(ListExtensions::SwapRemove(list, 1), engine::IndexOutOfRangeException);
  EXPECT_THROW(ListExtensions::SwapRemove(list, -1), engine::IndexOutOfRangeException);
  std::vector<char> empty;
  EXPECT_THROW(ListExtensions::SwapRemove(empty, 0), engine::IndexOutOfRangeException);
  EXPECT_EQ(list, std::vector<char>{'a'});
}

TEST(ListExtensionsTest, CenterPointIsTheMeanAndNaNWithoutPoints) {
  const std::vector<engine::Vector3> points{{0, 0, 0}, {2, 4, -6}, {1, 2, 3}};
  EXPECT_EQ(ListExtensions::CenterPoint(points), engine::Vector3(1, 2, -1));
  const engine::Vector3 none = ListExtensions::CenterPoint({});
  EXPECT_TRUE(std::isnan(none.x) && std::isnan(none.y) && std::isnan(none.z));
}

TEST(HashSetExtensionsTest, AddRangeIgnoresDuplicates) {
  std::unordered_set<int> set{1};
  HashSetExtensions::AddRange(set, std::vector<int>{1, 2, 2, 3});
  EXPECT_EQ(set, (std::unordered_set<int>{1, 2, 3}));
}

TEST(Int32TextTest, ReadsSignedDecimalWithSurroundingSpacesOnly) {
  struct Case {
    const char* text;
    bool ok;
    std::int32_t value;
  };
  const Case cases[] = {
      {"12", true, 12},
      {" -7 ", true, -7},
      {"+3", true, 3},
      {"\t0\n", true, 0},
      {"-2147483648", true, INT32_MIN},
      {"2147483647", true, INT32_MAX},
      {"2147483648", false, 0},
      {"99999999999999999999", false, 0},
      {"", false, 0},
      {" ", false, 0},
      {"-", false, 0},
      {"12x", false, 0},
      {"1 2", false, 0},
      {"0x10", false, 0},
      {"1.5", false, 0},
      {"- 1", false, 0},
  };
  for (const Case& c : cases) {
    std::int32_t value = 42;
    EXPECT_EQ(Int32Text::TryParse(c.text, value), c.ok) << '"' << c.text << '"';
    EXPECT_EQ(value, c.ok ? c.value : 42) << '"' << c.text << '"';
  }
  EXPECT_THROW(Int32Text::Parse("2147483648"), engine::OverflowException);
  EXPECT_THROW(Int32Text::Parse("a"), engine::SystemException);
}

TEST(RemoteConfigValIntTest, UpdateTakesOnlyIntegerText) {
  Quenvar::Sdk::RemoteConfigValInt val(5);
  const Quenvar::Sdk::IRemoteConfigVal<int>& read = val;
  Quenvar::Sdk::IRemoteConfigVal<>& write = val;
  EXPECT_EQ(read.Value(), 5);
  write.Update("12x");
  EXPECT_EQ(read.Value(), 5);
  write.Update("-7");
  EXPECT_EQ(read.Value(), -7);
}

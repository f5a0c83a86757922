#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/signal/Signal.h"
#include "engine/Exceptions.h"

using engine::rx::Disposable;
using Quenvar::SDK::ISignal;
using Quenvar::SDK::ISignalDispatcher;
using Quenvar::SDK::ISignalEntry;
using Quenvar::SDK::Signal;
using Quenvar::SDK::SignalWrapper;

namespace {
enum class Status { Waiting = 0, Running = 1, Win = 2 };
enum class Panel { None = 0, Win = 1, Main = 10 };
struct Progress {
  int total;
  int current;
  bool active;
};
struct Target {
  int id;
};
struct Base {
  int id;
};
struct Derived : Base {};

using Lines = std::vector<std::string>;

/// "name:value" for each delivery of an int slot.
struct Journal {
  Lines lines;
  auto Recorder(const std::string& name) {
    return [this, name](const int& v) { lines.push_back(name + ":" + std::to_string(v)); };
  }
};
}  // namespace

TEST(Signal, UnpublishedSlotsReadAsTheZeroValueOfTheirType) {
  Signal bus;
  EXPECT_EQ(bus.GetDispatcher<Status>().Value(), Status::Waiting);
  EXPECT_EQ(bus.GetDispatcher<Panel>().Value(), Panel::None);
  EXPECT_EQ(bus.GetDispatcher<Target*>().Value(), nullptr);
  EXPECT_EQ(bus.GetDispatcher<std::shared_ptr<Target>>().Value(), nullptr);
  Progress p = bus.GetDispatcher<Progress>().Value();
  EXPECT_EQ(p.total, 0);
  EXPECT_EQ(p.current, 0);
  EXPECT_FALSE(p.active);
}

TEST(Signal, EarlySubscriberGetsTheZeroValueThenEveryPublicationInOrder) {
  Signal bus;
  Journal j;
  bus.GetObservable<int>().Subscribe(j.Recorder("A"));
  bus.GetObservable<int>().Subscribe(j.Recorder("B"));
  auto& level = bus.GetDispatcher<int>();
  level.Value(3);
  level.Value(3);  // equal values are delivered again
  EXPECT_EQ(j.lines, (Lines{"A:0", "B:0", "A:3", "B:3", "A:3", "B:3"}));
  EXPECT_EQ(level.Value(), 3);
}

TEST(Signal, RepeatedRequestsReachOneSlotWhicheverComesFirst) {
  Signal bus;
  // Stream first, dispatcher later.
  Journal j;
  auto stream = bus.GetObservable<int>();
  stream.Subscribe(j.Recorder("A"));
  auto& first = bus.GetDispatcher<int>();
  auto& second = bus.GetDispatcher<int>();
  EXPECT_EQ(&first, &second);
  EXPECT_TRUE(stream == bus.GetObservable<int>());
  first.Value(5);
  EXPECT_EQ(second.Value(), 5);
  EXPECT_EQ(j.lines, (Lines{"A:0", "A:5"}));
}

TEST(Signal, PublicationInsideADeliveryIsDeliveredInFullBeforeTheOuterGoesOn) {
  Signal bus;
  auto& dispatcher = bus.GetDispatcher<int>();
  auto stream = bus.GetObservable<int>();
  Journal j;
  stream.Subscribe(j.Recorder("A"));
  stream.Subscribe([&](const int& v) {
    j.lines.push_back("B:" + std::to_string(v));
    if (v == 1) dispatcher.Value(2);
  });
  stream.Subscribe(j.Recorder("C"));
  j.lines.clear();

  dispatcher.Value(1);
  EXPECT_EQ(j.lines, (Lines{"A:1", "B:1", "A:2", "B:2", "C:2", "C:1"}));
  EXPECT_EQ(dispatcher.Value(), 2);
}

TEST(Signal, SubscriberAddedDuringADeliveryGetsTheCurrentValueOnce) {
  Signal bus;
  auto& dispatcher = bus.GetDispatcher<int>();
  auto stream = bus.GetObservable<int>();
  Journal j;
  stream.Subscribe([&](const int& v) {
    if (v == 1) stream.Subscribe(j.Recorder("late"));
  });
  stream.Subscribe(j.Recorder("B"));
  j.lines.clear();
  dispatcher.Value(1);
  EXPECT_EQ(j.lines, (Lines{"late:1", "B:1"}));
}

TEST(Signal, SubscriptionEndedByAnEarlierSubscriberGetsNothingMore) {
  Signal bus;
  auto& dispatcher = bus.GetDispatcher<int>();
  auto stream = bus.GetObservable<int>();
  Journal j;
  Disposable b;
  stream.Subscribe([&](const int& v) {
    if (v == 1) b.Dispose();
  });
  b = stream.Subscribe(j.Recorder("B"));
  dispatcher.Value(1);
  dispatcher.Value(2);
  EXPECT_EQ(j.lines, (Lines{"B:0"}));
}

TEST(Signal, SubscriberExceptionLeavesThePublicationAndTheSlotKeepsWorking) {
  Signal bus;
  auto& dispatcher = bus.GetDispatcher<int>();
  Journal j;
  bus.GetObservable<int>().Subscribe([](const int& v) {
    if (v == 1) throw std::runtime_error("handler failed");
  });
  bus.GetObservable<int>().Subscribe(j.Recorder("B"));
  EXPECT_THROW(dispatcher.Value(1), std::runtime_error);
  EXPECT_EQ(dispatcher.Value(), 1);
  dispatcher.Value(2);
  EXPECT_EQ(j.lines, (Lines{"B:0", "B:2"}));
}

TEST(Signal, NotNullStreamDropsNullReferencesOnly) {
  Signal bus;
  auto& dispatcher = bus.GetDispatcher<std::shared_ptr<Target>>();
  std::vector<std::shared_ptr<Target>> notNull, plain;
  bus.GetObservableNotNull<std::shared_ptr<Target>>().Subscribe(
      [&](const std::shared_ptr<Target>& t) { notNull.push_back(t); });
  bus.GetObservable<std::shared_ptr<Target>>().Subscribe(
      [&](const std::shared_ptr<Target>& t) { plain.push_back(t); });
  EXPECT_TRUE(notNull.empty());

  auto target = std::make_shared<Target>(Target{7});
  dispatcher.Value(target);
  dispatcher.Value(nullptr);
  EXPECT_EQ(notNull, (std::vector<std::shared_ptr<Target>>{target}));
  EXPECT_EQ(plain, (std::vector<std::shared_ptr<Target>>{nullptr, target, nullptr}));

  // Raw pointers too; a value type's zero is not null.
  Target raw{1};
  bus.GetDispatcher<Target*>().Value(&raw);
  std::vector<Target*> rawSeen;
  bus.GetObservableNotNull<Target*>().Subscribe([&](Target* const& t) { rawSeen.push_back(t); });
  EXPECT_EQ(rawSeen, (std::vector<Target*>{&raw}));
  std::vector<int> ints;
  bus.GetObservableNotNull<int>().Subscribe([&](const int& v) { ints.push_back(v); });
  EXPECT_EQ(ints, (std::vector<int>{0}));
}

TEST(Signal, TypesNeverShareASlotAlsoAlongInheritance) {
  Signal bus;
  bus.GetDispatcher<Base>().Value(Base{1});
  bus.GetDispatcher<Derived>().Value(Derived{{2}});
  Derived d{{3}};
  bus.GetDispatcher<Derived*>().Value(&d);
  EXPECT_EQ(bus.GetDispatcher<Base>().Value().id, 1);
  EXPECT_EQ(bus.GetDispatcher<Derived>().Value().id, 2);
  EXPECT_EQ(bus.GetDispatcher<Base*>().Value(), nullptr);
  EXPECT_EQ(bus.GetDispatcher<Status>().Value(), Status::Waiting);
  EXPECT_EQ(bus.GetDispatcher<Panel>().Value(), Panel::None);
}

TEST(Signal, InstanceIsTheBusConstructedLastWhileItLives) {
  auto first = std::make_unique<Signal>();
  EXPECT_EQ(Signal::Instance(), first.get());
  {
    Signal second;
    EXPECT_EQ(Signal::Instance(), &second);
  }
  EXPECT_EQ(Signal::Instance(), nullptr);
  first.reset();
  EXPECT_EQ(Signal::Instance(), nullptr);
}

TEST(SignalWrapper, UnwrapsOnlyAsItsOwnType) {
  SignalWrapper<int> slot;
  ISignalEntry& entry = slot;
  EXPECT_EQ(entry.UnwrapDispatcher<int>(), &slot);
  EXPECT_EQ(entry.UnwrapDispatcher<long>(), nullptr);
  EXPECT_FALSE(entry.UnwrapObservable<int>().IsEmpty());
  EXPECT_TRUE(entry.UnwrapObservable<long>().IsEmpty());
}

TEST(ISignal, ABusDoubleHandingOutAWrongSlotFailsLoudly) {
  // The hook is virtual so doubles can stand in; a double that returns the
  // wrong slot must not be read as another type.
  struct WrongSlotBus final : ISignal {
    SignalWrapper<long> slot;
    int requests = 0;
    ISignalEntry& GetSignalEntry(std::type_index, EntryFactory) override {
      ++requests;
      return slot;
    }
  } bus;
  EXPECT_THROW(bus.GetDispatcher<int>(), engine::InvalidCastException);
  EXPECT_THROW(bus.GetObservable<int>(), engine::InvalidCastException);
  bus.GetDispatcher<long>().Value(4);
  EXPECT_EQ(bus.slot.Value(), 4);
  EXPECT_EQ(bus.requests, 3);
}

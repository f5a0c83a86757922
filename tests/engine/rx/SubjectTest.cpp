#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/rx/BehaviorSubject.h"
#include "engine/rx/Subject.h"

using engine::rx::BehaviorSubject;
using engine::rx::Disposable;
using engine::rx::Subject;

namespace {
/// "name:value" per delivery, in delivery order.
struct Journal {
  std::vector<std::string> lines;
  auto Recorder(const std::string& name) {
    return [this, name](const int& v) { lines.push_back(name + ":" + std::to_string(v)); };
  }
};
using Lines = std::vector<std::string>;
}  // namespace

TEST(BehaviorSubject, NewSubscriberGetsCurrentValueThenLaterOnes) {
  BehaviorSubject<int> subject(7);
  Journal j;
  subject.AsObservable().Subscribe(j.Recorder("a"));
  subject.OnNext(8);
  subject.OnNext(8);  // no equality check
  EXPECT_EQ(j.lines, (Lines{"a:7", "a:8", "a:8"}));
  EXPECT_EQ(subject.Value(), 8);
}

TEST(BehaviorSubject, DefaultInitialValueIsValueInitialised) {
  BehaviorSubject<int> subject;
  EXPECT_EQ(subject.Value(), 0);
}

TEST(BehaviorSubject, NestedPublicationIsDeliveredInFullBeforeTheOuterGoesOn) {
  BehaviorSubject<int> subject(0);
  Journal j;
  auto s = subject.AsObservable();
  s.Subscribe(j.Recorder("A"));
  s.Subscribe([&](const int& v) {
    j.lines.push_back("B:" + std::to_string(v));
    if (v == 1) subject.OnNext(2);
  });
  s.Subscribe(j.Recorder("C"));
  j.lines.clear();

  subject.OnNext(1);
  EXPECT_EQ(j.lines, (Lines{"A:1", "B:1", "A:2", "B:2", "C:2", "C:1"}));
  EXPECT_EQ(subject.Value(), 2);
}

TEST(BehaviorSubject, SubscriptionEndedDuringDeliveryGetsNothingMore) {
  BehaviorSubject<int> subject(0);
  Journal j;
  auto s = subject.AsObservable();
  Disposable b;
  s.Subscribe([&](const int& v) {
    j.lines.push_back("A:" + std::to_string(v));
    if (v == 1) b.Dispose();
  });
  b = s.Subscribe(j.Recorder("B"));
  s.Subscribe(j.Recorder("C"));
  j.lines.clear();

  subject.OnNext(1);
  subject.OnNext(2);
  EXPECT_EQ(j.lines, (Lines{"A:1", "C:1", "A:2", "C:2"}));
  EXPECT_TRUE(b.IsDisposed());
}

TEST(BehaviorSubject, HandlerMayEndItsOwnSubscription) {
  BehaviorSubject<int> subject(0);
  // The capture outlives the handler's own release only if the release waits
  // for the call to return.
  auto tag = std::make_shared<std::string>("alive");
  std::vector<std::string> seen;
  Disposable self;
  self = subject.AsObservable().Subscribe([&, tag](const int& v) {
    if (v == 1) self.Dispose();
    seen.push_back(*tag + std::to_string(v));
  });
  subject.OnNext(1);
  subject.OnNext(2);
  EXPECT_EQ(seen, (std::vector<std::string>{"alive0", "alive1"}));
  EXPECT_EQ(tag.use_count(), 1);  // released once the call returned
  EXPECT_FALSE(subject.HasObservers());
}

TEST(BehaviorSubject, SubscriberAddedDuringDeliveryGetsTheCurrentValueOnce) {
  BehaviorSubject<int> subject(0);
  Journal j;
  auto s = subject.AsObservable();
  s.Subscribe([&](const int& v) {
    j.lines.push_back("A:" + std::to_string(v));
    if (v == 1) s.Subscribe(j.Recorder("late"));
  });
  s.Subscribe(j.Recorder("B"));
  j.lines.clear();

  subject.OnNext(1);
  EXPECT_EQ(j.lines, (Lines{"A:1", "late:1", "B:1"}));
  j.lines.clear();
  subject.OnNext(2);
  EXPECT_EQ(j.lines, (Lines{"A:2", "B:2", "late:2"}));
}

TEST(BehaviorSubject, SubscriberExceptionLeavesOnNextAndSkipsTheRest) {
  BehaviorSubject<int> subject(0);
  Journal j;
  auto s = subject.AsObservable();
  s.Subscribe([&](const int& v) {
    j.lines.push_back("A:" + std::to_string(v));
    if (v == 1) throw std::runtime_error("boom");
  });
  s.Subscribe(j.Recorder("B"));
  j.lines.clear();

  EXPECT_THROW(subject.OnNext(1), std::runtime_error);
  EXPECT_EQ(subject.Value(), 1);
  subject.OnNext(2);
  EXPECT_EQ(j.lines, (Lines{"A:1", "A:2", "B:2"}));
}

TEST(BehaviorSubject, ThrowingOnTheCurrentValueLeavesNoSubscription) {
  BehaviorSubject<int> subject(0);
  int calls = 0;
  EXPECT_THROW(subject.AsObservable().Subscribe([&](const int&) {
    ++calls;
    throw std::runtime_error("boom");
  }),
               std::runtime_error);
  EXPECT_FALSE(subject.HasObservers());
  subject.OnNext(1);
  EXPECT_EQ(calls, 1);
}

TEST(BehaviorSubject, RepublishingTheStoredValueStillDeliversTheOuterValueLast) {
  BehaviorSubject<int> subject(5);
  Journal j;
  auto s = subject.AsObservable();
  bool republishing = false;
  s.Subscribe([&](const int& v) {
    j.lines.push_back("A:" + std::to_string(v));
    if (republishing && v == 5) subject.OnNext(6);
  });
  s.Subscribe(j.Recorder("B"));
  j.lines.clear();
  republishing = true;
  subject.OnNext(subject.Value());  // aliases the stored value
  EXPECT_EQ(j.lines, (Lines{"A:5", "A:6", "B:6", "B:5"}));
  EXPECT_EQ(subject.Value(), 6);
}

TEST(BehaviorSubject, CompletionEndsSubscribersAndLaterOnesGetOnlyTheEnd) {
  BehaviorSubject<int> subject(1);
  int ends = 0;
  Journal j;
  Disposable d = subject.AsObservable().Subscribe(j.Recorder("a"), [&] { ++ends; });
  subject.OnCompleted();
  subject.OnCompleted();
  subject.OnNext(2);
  EXPECT_EQ(ends, 1);
  EXPECT_TRUE(d.IsDisposed());
  subject.AsObservable().Subscribe(j.Recorder("late"), [&] { ++ends; });
  EXPECT_EQ(ends, 2);
  EXPECT_EQ(j.lines, (Lines{"a:1"}));
}

TEST(Subject, DeliversOnlyValuesPushedAfterSubscribing) {
  Subject<int> subject;
  subject.OnNext(1);
  Journal j;
  Disposable d = subject.AsObservable().Subscribe(j.Recorder("a"));
  EXPECT_TRUE(subject.HasObservers());
  subject.OnNext(2);
  d.Dispose();
  subject.OnNext(3);
  EXPECT_EQ(j.lines, (Lines{"a:2"}));
  EXPECT_FALSE(subject.HasObservers());
}

TEST(Subject, SharesTheNestedAndUnsubscribeOrderOfBehaviorSubject) {
  Subject<int> subject;
  Journal j;
  auto s = subject.AsObservable();
  Disposable c;
  s.Subscribe([&](const int& v) {
    j.lines.push_back("A:" + std::to_string(v));
    if (v == 1) subject.OnNext(2);
  });
  s.Subscribe([&](const int& v) {
    j.lines.push_back("B:" + std::to_string(v));
    if (v == 2) c.Dispose();
  });
  c = s.Subscribe(j.Recorder("C"));
  subject.OnNext(1);
  EXPECT_EQ(j.lines, (Lines{"A:1", "A:2", "B:2", "B:1"}));
}

// Between deliveries the list changes in place, during one it is copied:
// either way the subscribers left keep their order, later ones come last,
// and a delivery under way keeps the list it started with.
TEST(Subject, SubscriptionsEndedAndAddedKeepTheOrderInAndOutOfADelivery) {
  Subject<int> subject;
  Journal j;
  auto s = subject.AsObservable();
  std::vector<Disposable> d;
  for (const char* name : {"a", "b", "c", "d"}) d.push_back(s.Subscribe(j.Recorder(name)));
  d[1].Dispose();
  d[3].Dispose();
  d.push_back(s.Subscribe(j.Recorder("e")));
  subject.OnNext(1);
  Disposable f;
  d.push_back(s.Subscribe([&](const int& v) {
    j.lines.push_back("g:" + std::to_string(v));
    if (v != 2) return;
    d[0].Dispose();
    f = s.Subscribe(j.Recorder("f"));
  }));
  subject.OnNext(2);
  d[2].Dispose();
  subject.OnNext(3);
  EXPECT_EQ(j.lines, (Lines{"a:1", "c:1", "e:1", "a:2", "c:2", "e:2", "g:2", "e:3", "g:3", "f:3"}));
  for (auto& x : d) x.Dispose();
  f.Dispose();
  EXPECT_FALSE(subject.HasObservers());
}

TEST(Subject, AsObservableIsTheSameStreamAndDoesNotKeepTheSubjectAlive) {
  auto subject = std::make_unique<Subject<int>>();
  auto stream = subject->AsObservable();
  EXPECT_TRUE(stream == subject->AsObservable());
  int calls = 0;
  Disposable d = stream.Subscribe([&](const int&) { ++calls; });
  subject.reset();
  EXPECT_TRUE(d.IsDisposed());
  EXPECT_TRUE(stream.Subscribe([&](const int&) { ++calls; }).IsDisposed());
  EXPECT_EQ(calls, 0);
}

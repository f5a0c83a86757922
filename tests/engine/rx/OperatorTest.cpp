/*
 * Pushes values through operator chains and checks what arrives, how often the stream ends and who
 * is still subscribed afterwards. A Subject acts as the source, or a BehaviorSubject where a value
 * must arrive during Subscribe itself. Record gathers the results, and HasObservers shows whether
 * a finished chain has let go of its source. The last test checks that handlers are freed when a
 * source disappears without completing.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/rx/BehaviorSubject.h"
#include "engine/rx/Observable.h"
#include "engine/rx/Observables.h"
#include "engine/rx/Subject.h"

using namespace engine::rx;

namespace {
using Ints = std::vector<int>;

// Ends are counted rather than flagged, so a stream that completes twice is caught.
struct Recorded {
  Ints values;
  int ends = 0;
};

// The handlers keep a reference to r, so r must outlive any further delivery. Callers may ignore
// the returned handle, since dropping it does not end the subscription.
Disposable Record(const Observable<int>& stream, Recorded& r) {
  return stream.Subscribe([&r](const int& v) { r.values.push_back(v); }, [&r] { ++r.ends; });
}
}  // namespace

TEST(Operators, EachOperatorOverOnePushedSequence) {
  int seenByDo = 0;
  struct Case {
    const char* name;
    std::function<Observable<int>(const Observable<int>&)> apply;
    Ints want;
  };
  // Each chain gets 1, 2, 2, 3, 1, 4 and then a completion. DistinctUntilChanged drops just the
  // second 2, as the later 1 follows a 3. Take(0) yields no value but still has to end.
  const Case cases[] = {
      {"Where", [](auto& s) { return s.Where([](const int& v) { return v % 2 == 1; }); }, {1, 3, 1}},
      {"Select",
       [](auto& s) { return s.Select([](const int& v) { return v * 10; }); },
       {10, 20, 20, 30, 10, 40}},
      {"Take", [](auto& s) { return s.Take(2); }, {1, 2}},
      {"Take0", [](auto& s) { return s.Take(0); }, {}},
      {"Skip", [](auto& s) { return s.Skip(2); }, {2, 3, 1, 4}},
      {"First", [](auto& s) { return s.First(); }, {1}},
      {"FirstWhere", [](auto& s) { return s.First([](const int& v) { return v > 2; }); }, {3}},
      {"Distinct", [](auto& s) { return s.DistinctUntilChanged(); }, {1, 2, 3, 1, 4}},
      {"Do", [&](auto& s) { return s.Do([&](const int&) { ++seenByDo; }); }, {1, 2, 2, 3, 1, 4}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Subject<int> subject;
    Recorded r;
    Record(c.apply(subject.AsObservable()), r);
    for (int v : {1, 2, 2, 3, 1, 4}) subject.OnNext(v);
    subject.OnCompleted();
    EXPECT_EQ(r.values, c.want);
    // Take and First have already ended by the time the subject completes, so this also shows that
    // they do not pass on a second end.
    EXPECT_EQ(r.ends, 1);
  }
  EXPECT_EQ(seenByDo, 6);
}

TEST(Operators, TakeAndFirstEndTheirUpstreamSubscriptionWhenDone) {
  Subject<int> subject;
  Recorded r;
  Disposable d = Record(subject.AsObservable().Take(2), r);
  subject.OnNext(1);
  // One value of two has arrived, so the chain must still be attached; the second value detaches
  // it without a call to Dispose.
  EXPECT_TRUE(subject.HasObservers());
  subject.OnNext(2);
  EXPECT_FALSE(subject.HasObservers());
  EXPECT_TRUE(d.IsDisposed());
  EXPECT_EQ(r.ends, 1);
}

TEST(Operators, FirstOnACurrentValueCompletesDuringSubscribeAndLetsGo) {
  BehaviorSubject<int> subject(5);
  Recorded r;
  // The current value 5 passes through Select as 6 and completes First before Subscribe has
  // returned, so the handle has to come back already disposed.
  Disposable d = Record(subject.AsObservable().Select([](const int& v) { return v + 1; }).First(), r);
  EXPECT_EQ(r.values, (Ints{6}));
  EXPECT_EQ(r.ends, 1);
  EXPECT_TRUE(d.IsDisposed());
  EXPECT_FALSE(subject.HasObservers());
}

TEST(Operators, TakeCountsValuesPublishedFromInsideItsOwnHandler) {
  BehaviorSubject<int> subject(0);
  Ints seen;
  // Skip drops the initial 0. Pushing 10 makes the handler push 11 from inside, and that one
  // pushes 12, which Take no longer lets through although the subject stores it. Take must count a
  // value before calling the handler; counting afterwards would let the nesting go on without end.
  subject.AsObservable().Skip(1).Take(2).Subscribe([&](const int& v) {
    seen.push_back(v);
    subject.OnNext(v + 1);
  });
  subject.OnNext(10);
  EXPECT_EQ(seen, (Ints{10, 11}));
  EXPECT_EQ(subject.Value(), 12);
  EXPECT_FALSE(subject.HasObservers());
}

TEST(Operators, DisposingAChainMidDeliveryStopsItAtOnce) {
  Subject<int> subject;
  Disposable later;
  Ints seen;
  // This handler is subscribed first, so it disposes the second chain while value 1 is still being
  // delivered. The second chain must then miss even that value, not just the next one. The
  // variable later starts as an empty handle so that the lambda can capture it before the chain
  // exists.
  subject.AsObservable().Subscribe([&](const int&) { later.Dispose(); });
  later = subject.AsObservable().Where([](const int&) { return true; }).Subscribe([&](const int& v) {
    seen.push_back(v);
  });
  subject.OnNext(1);
  subject.OnNext(2);
  EXPECT_TRUE(seen.empty());
  EXPECT_TRUE(later.IsDisposed());
}

TEST(Operators, SelectDeducesItsResultTypeAndAsUnitMapsToUnit) {
  Subject<int> subject;
  auto texts = subject.AsObservable().Select([](const int& v) { return std::to_string(v) + "!"; });
  // Checked at compile time: a lambda returning a string must turn the stream of int into a stream
  // of string.
  static_assert(std::is_same_v<decltype(texts), Observable<std::string>>);
  std::vector<std::string> seen;
  int units = 0;
  texts.Subscribe([&](const std::string& s) { seen.push_back(s); });
  subject.AsObservable().AsUnit().Subscribe([&](const Unit&) { ++units; });
  subject.OnNext(3);
  EXPECT_EQ(seen, (std::vector<std::string>{"3!"}));
  EXPECT_EQ(units, 1);
}

TEST(Operators, TakeUntilStopsAtTheOtherStreamsFirstValueAndEndsBoth) {
  Subject<int> source;
  Subject<std::string> stop;
  Recorded r;
  Record(source.AsObservable().TakeUntil(stop.AsObservable()), r);
  source.OnNext(1);
  stop.OnCompleted();  // ending without a value changes nothing
  source.OnNext(2);
  EXPECT_EQ(r.values, (Ints{1, 2}));

  Subject<std::string> stop2;
  Recorded r2;
  // The first chain is still attached to source, because its stop stream ended without a value. A
  // fresh recorder and a fresh stop stream keep the two checks apart.
  Record(source.AsObservable().TakeUntil(stop2.AsObservable()), r2);
  source.OnNext(3);
  stop2.OnNext("destroyed");
  source.OnNext(4);
  EXPECT_EQ(r2.values, (Ints{3}));
  EXPECT_EQ(r2.ends, 1);
  EXPECT_FALSE(stop2.HasObservers());
}

TEST(Operators, TakeUntilAnAlreadySignalledStreamNeverSubscribesTheSource) {
  Subject<int> source;
  BehaviorSubject<bool> stop(true);
  Recorded r;
  // The stop stream signals while it is being subscribed, so TakeUntil has to subscribe to it
  // before the source; the other order would attach to the source first.
  Record(source.AsObservable().TakeUntil(stop.AsObservable()), r);
  EXPECT_EQ(r.ends, 1);
  EXPECT_FALSE(source.HasObservers());
  EXPECT_FALSE(stop.HasObservers());
}

TEST(Operators, EmptyHandleNeverEmitsAndItsOperatorsAreEmpty) {
  Observable<int> none;
  Recorded r;
  // A default Observable differs from Observables::Empty below: it never completes, so ends stays
  // 0, and its subscription is disposed from the start.
  EXPECT_TRUE(Record(none, r).IsDisposed());
  EXPECT_TRUE(none.Where([](const int&) { return true; }).Take(1).Delay(1.0).IsEmpty());
  EXPECT_EQ(r.ends, 0);
}

TEST(Operators, ReturnAndEmptyCompleteDuringSubscribe) {
  Recorded r;
  Record(Observables::Return(9), r);
  EXPECT_EQ(r.values, (Ints{9}));
  EXPECT_EQ(r.ends, 1);
  Recorded e;
  Record(Observables::Empty<int>(), e);
  EXPECT_TRUE(e.values.empty());
  EXPECT_EQ(e.ends, 1);
}

TEST(Operators, HandlersAreReleasedWhenTheirSourceGoesAway) {
  // A chain whose source drops it without completing must not keep itself
  // alive: each case subscribes a handler holding `tag`, then removes the source.
  struct Case {
    const char* name;
    std::function<void(const std::function<void(const int&)>&)> run;
  };
  const Case cases[] = {
      {"destroyed subject under a chain",
       [](const auto& handler) {
         Subject<int> s;
         s.AsObservable()
             .Where([](const int&) { return true; })
             .Select([](const int& v) { return v; })
             .Skip(1)
             .Subscribe(handler);
       }},
      {"destroyed subject under TakeUntil",
       [](const auto& handler) {
         Subject<int> stop;
         Subject<int> s;
         s.AsObservable().TakeUntil(stop.AsObservable()).Take(3).Subscribe(handler);
       }},
      {"scheduler reset under a chain",
       [](const auto& handler) {
         Observables::EveryUpdate()
             .Select([](const std::int64_t& f) { return int(f); })
             .Take(5)
             .Subscribe(handler);
         FrameScheduler::Current().Reset();
       }},
      {"pending delays dropped by a reset",
       [](const auto& handler) {
         // Both the value and the completion are still waiting out the delay when the reset drops
         // them, so the chain gets no end signal that could release the handler.
         Subject<int> s;
         s.AsObservable().Delay(1.0).Take(3).Subscribe(handler);
         s.OnNext(1);
         s.OnCompleted();
         FrameScheduler::Current().Reset();
       }},
      {"completed take",
       [](const auto& handler) {
         // First finishes during Subscribe, so the handler has to be released by completion and
         // not by the subject's destruction.
         BehaviorSubject<int> s(1);
         s.AsObservable().Where([](const int&) { return true; }).First().Subscribe(handler);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto tag = std::make_shared<int>(0);
    // The lambda holds a copy of tag, and the temporary function around it dies at the end of this
    // statement. A count of 1 then means just the local tag is left; a chain that kept itself
    // alive would hold it at 2 or more.
    c.run([tag](const int&) {});
    EXPECT_EQ(tag.use_count(), 1);
  }
}

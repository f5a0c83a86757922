/*
 * Pins down how disposal handles behave. Copies share one disposed state, so the action runs once
 * whichever copy is disposed first, and dropping a handle runs nothing. A default handle already
 * counts as disposed. A composite disposes its items in insertion order, and once disposed it
 * disposes later additions on arrival.
 */
#include "engine/rx/Disposable.h"

#include <gtest/gtest.h>

#include <string>

using engine::rx::CompositeDisposable;
using engine::rx::Disposable;

TEST(Disposable, CreateRunsItsActionOnceAcrossCopies) {
  int calls = 0;
  Disposable a = Disposable::Create([&] { ++calls; });
  Disposable b = a;
  EXPECT_FALSE(b.IsDisposed());
  a.Dispose();
  b.Dispose();
  a.Dispose();
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(b.IsDisposed());
}

TEST(Disposable, DroppingTheHandleDoesNotDispose) {
  int calls = 0;
  { Disposable d = Disposable::Create([&] { ++calls; }); }
  EXPECT_EQ(calls, 0);
}

TEST(Disposable, EmptyHandlesDoNothing) {
  Disposable none;
  none.Dispose();
  EXPECT_TRUE(none.IsDisposed());
  EXPECT_TRUE(Disposable::Empty().IsDisposed());
}

TEST(CompositeDisposable, DisposesInInsertionOrderThenDisposesLaterItemsAtOnce) {
  std::string order;
  CompositeDisposable all;
  all.Add(Disposable::Create([&] { order += "a"; }));
  all.Add(Disposable::Create([&] { order += "b"; }));
  EXPECT_EQ(all.Count(), 2u);
  all.Dispose();
  EXPECT_EQ(order, "ab");
  EXPECT_TRUE(all.IsDisposed());
  EXPECT_EQ(all.Count(), 0u);

  all.Add(Disposable::Create([&] { order += "c"; }));
  EXPECT_EQ(order, "abc");
  all.Dispose();
  EXPECT_EQ(order, "abc");
}

TEST(CompositeDisposable, ItemAddedWhileDisposingIsDisposedToo) {
  CompositeDisposable all;
  bool lateDisposed = false;
  // The outer action runs while all.Dispose() is in progress and adds to that same composite, so
  // the list changes during the walk; an item merely stored then would never be disposed.
  all.Add(Disposable::Create([&] { all.Add(Disposable::Create([&] { lateDisposed = true; })); }));
  all.Dispose();
  EXPECT_TRUE(lateDisposed);
  EXPECT_EQ(all.Count(), 0u);
}

TEST(CompositeDisposable, DestructorLeavesItemsAlive) {
  Disposable item = Disposable::Create([] {});
  { CompositeDisposable all; all.Add(item); }
  EXPECT_FALSE(item.IsDisposed());
}

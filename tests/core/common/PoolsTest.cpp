/*
 * Exercises several ways of reusing objects made from templates: a ring that hands items out in
 * turn, a stack that publishes its counts, stacks keyed by type and a plain stack, together with a
 * group picker and a timed spawner. The pooled test items write their callbacks to one global log,
 * and a counting factory numbers them in creation order, so a test can tell which item was touched
 * and when. Tests clear the log again midway to isolate a single step.
 */
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/common/BasicPool.h"
#include "core/common/CircularPool.h"
#include "core/common/CircularPoolList.h"
#include "core/common/PickGroup.h"
#include "core/common/PoolComponent.h"
#include "core/common/SinglePoolComponent.h"
#include "core/common/Spawner.h"
#include "core/common/TemplateToComponentFactory.h"
#include "engine/rx/FrameScheduler.h"
#include "support/EngineFixture.h"
#include "support/VirtualFrames.h"

using namespace Quenvar::SDK;
using engine::GameObject;
using engine::Template;

namespace {

// Every pooled test item, in creation order, with what it was told.
std::vector<std::string> g_told;

// Pooled item for the ring tests. The serial stays -1 until the counting factory has made the
// item, so a log entry with -1 would mean that a callback ran too early.
class RingItem : public engine::Component, public CircularPool::ICircularPoolItem {
 public:
  int serial = -1;
  int resets = 0;
  void CircularInit() override { g_told.push_back("init " + std::to_string(serial)); }
  void CircularReset() override {
    ++resets;
    g_told.push_back("reset " + std::to_string(serial));
  }
  // The pool interface and the component base both have this accessor. The qualified call reaches
  // the component's version, where an unqualified one would call itself for ever.
  GameObject& gameObject() const override { return Component::gameObject(); }
};

// One item type for the three stack-like pools, implementing the interface of each so that they
// can share a template. BasicPool learns from IsRecycled whether an item is already back, so a
// test must clear the flag itself after taking an item.
class StackItem : public engine::Component,
                  public BasicPool::IBasicPoolItem,
                  public IPoolEntry,
                  public ISinglePoolEntry {
 public:
  int serial = -1;
  bool recycled = false;
  // Set by the keyed pool through SetOriginPool. Together with the origin it is what a user needs
  // to return the item, as in origin->SendBack(slot); until then it is -1 and the origin is null.
  std::int32_t slot = -1;
  IPoolSendBack* origin = nullptr;
  void PoolInit() override { recycled = true; }
  void Recycle() override {
    recycled = true;
    g_told.push_back("recycle " + std::to_string(serial));
  }
  bool IsRecycled() const override { return recycled; }
  void InitFromPool() override { g_told.push_back("initFromPool " + std::to_string(slot)); }
  void SetOriginPool(std::int32_t id, IPoolSendBack& sendBack) override {
    slot = id;
    origin = &sendBack;
  }
  void InPool() override { g_told.push_back("in " + std::to_string(serial)); }
  void OutPool() override { g_told.push_back("out " + std::to_string(serial)); }
};

class PoolsTest : public testsupport::EngineFixture {
 protected:
  PoolsTest() {
    // The log is global, so without this it would still hold the entries of the test before.
    g_told.clear();
    runtime().types().RegisterComponent<RingItem>("RingItem");
    runtime().types().RegisterComponent<StackItem>("StackItem");
    scene();
  }
  engine::inject::Container& container() { return scene().container(); }

  // Numbers each item as the factory makes it.
  template <class T>
  class CountingFactory final : public engine::inject::IFactory<T&, const Template&> {
   public:
    explicit CountingFactory(engine::inject::Container& c) : inner_(c) {}
    // The serial is assigned before the item is handed to the pool, so the pool's callbacks log
    // the final number. If the inner factory throws, neither the counter nor the list of made
    // items changes.
    T& Create(const Template& t) override {
      T& item = inner_.Create(t);
      item.serial = next++;
      made.push_back(&item);
      return item;
    }
    int next = 0;
    std::vector<T*> made;

   private:
    BasicPool::TemplateToComponentFactory<T> inner_;
  };

  static std::shared_ptr<Template> Make(const char* name, const char* type) {
    // The extra braces make the components value an array holding one object, not the object
    // itself.
    return std::make_shared<Template>(nlohmann::json{{"name", name}, {"components", {{{"type", type}}}}});
  }
  std::shared_ptr<Template> ring = Make("Ring", "RingItem");
  std::shared_ptr<Template> other = Make("Other", "RingItem");
  std::shared_ptr<Template> stack = Make("Stack", "StackItem");
  // Has no components, for the case where the factory cannot find the one it needs.
  std::shared_ptr<Template> empty = std::make_shared<Template>(nlohmann::json{{"name", "Empty"}});
};

TEST_F(PoolsTest, CircularPoolStepsTheRingBeforeHandingOutAndResetsEachItem) {
  struct Case {
    int size;
    std::vector<int> want;  // serials of successive Gets
  };
  // The ring moves on before it hands out, so with size 3 the first Get gives serial 1 and the
  // third gives 0. With size 1 the step lands on the same item each time.
  const Case cases[] = {{3, {1, 2, 0, 1, 2}}, {1, {0, 0, 0}}, {2, {1, 0, 1}}};
  for (const Case& c : cases) {
    CountingFactory<RingItem> factory(container());
    CircularPool::CircularPool<RingItem> pool(c.size, factory);
    EXPECT_TRUE(factory.made.empty()) << "nothing is built before Instantiate";
    pool.Instantiate(*ring);
    ASSERT_EQ(static_cast<int>(factory.made.size()), c.size);
    // Building a ring does not reset its items; the first reset comes when an item is handed out.
    for (RingItem* item : factory.made) EXPECT_EQ(item->resets, 0);
    for (std::size_t i = 0; i < c.want.size(); ++i) {
      g_told.clear();
      RingItem& got = pool.Get();
      EXPECT_EQ(got.serial, c.want[i]) << c.size << " get " << i;
      EXPECT_EQ(g_told, std::vector<std::string>{"reset " + std::to_string(c.want[i])});
    }
    // Reset tells every item in ring order and starts the ring again.
    g_told.clear();
    pool.Reset();
    std::vector<std::string> all;
    for (int i = 0; i < c.size; ++i) all.push_back("reset " + std::to_string(i));
    EXPECT_EQ(g_told, all);
    EXPECT_EQ(pool.Get().serial, c.want[0]);
  }
}

TEST_F(PoolsTest, CircularPoolInitialisesEachItemAsItIsMade) {
  CountingFactory<RingItem> factory(container());
  CircularPool::CircularPool<RingItem> pool(3, factory);
  pool.Instantiate(*ring);
  EXPECT_EQ(g_told, (std::vector<std::string>{"init 0", "init 1", "init 2"}));
  for (RingItem* item : factory.made) EXPECT_EQ(item->gameObject().name(), "Ring");
}

TEST_F(PoolsTest, CircularPoolMisuseFailsWithoutUndefinedBehaviour) {
  CountingFactory<RingItem> factory(container());
  CircularPool::CircularPool<RingItem> unbuilt(2, factory);
  // Three states are told apart: a ring not yet built gives a null reference error, a built ring
  // of size 0 an index error, and a negative size already fails in the constructor.
  EXPECT_THROW(unbuilt.Get(), engine::NullReferenceException);
  CircularPool::CircularPool<RingItem> none(0, factory);
  none.Instantiate(*ring);
  EXPECT_THROW(none.Get(), engine::IndexOutOfRangeException);
  EXPECT_THROW(CircularPool::CircularPool<RingItem>(-1, factory), engine::ArgumentOutOfRangeException);
  // A template without the component: the factory's error, and still no ring.
  CircularPool::CircularPool<RingItem> broken(2, factory);
  EXPECT_THROW(broken.Instantiate(*empty), engine::InvalidOperationException);
  EXPECT_THROW(broken.Get(), engine::NullReferenceException);
  // An item destroyed behind the pool's back is reported, not touched.
  CircularPool::CircularPool<RingItem> pool(2, factory);
  pool.Instantiate(*ring);
  // The last item made has serial 1, which is the one the first Get steps to, so the dead item is
  // met at once.
  engine::Destroy(factory.made.back()->gameObject());
  EXPECT_THROW(pool.Get(), engine::NullReferenceException);
  pool.Reset();  // the live item is still reset
}

TEST_F(PoolsTest, CircularPoolReplaceDestroysTheItemsAndBuildsNewOnes) {
  CountingFactory<RingItem> factory(container());
  CircularPool::CircularPool<RingItem> pool(2, factory);
  pool.Instantiate(*ring);
  // Handles are kept because Replace destroys these items: a handle then reads as null, where a
  // raw pointer would dangle.
  std::vector<engine::Handle<RingItem>> old(factory.made.begin(), factory.made.end());
  pool.Get();
  pool.Replace(*other);
  for (auto& h : old) EXPECT_EQ(h.get(), nullptr);
  // Two old and two new items have been made. The new pair has serials 2 and 3, and stepping
  // before handing out gives 3, although the old ring had already moved.
  ASSERT_EQ(factory.made.size(), 4u);
  RingItem& got = pool.Get();
  EXPECT_EQ(got.serial, 3);  // the ring starts again over the new items
  EXPECT_EQ(got.gameObject().name(), "Other");
}

TEST_F(PoolsTest, CircularPoolListBuildsOnePoolPerKey) {
  struct Setting final : CircularPool::ICircularPoolListSetting<int> {
    std::vector<std::pair<int, int>> rows;  // key, size
    // The type is written with its namespace because the method Template below hides the short
    // name inside this struct.
    const engine::Template* t = nullptr;
    std::int32_t Count() const override { return static_cast<std::int32_t>(rows.size()); }
    std::int32_t Copy(std::int32_t i) const override { return rows[static_cast<std::size_t>(i)].second; }
    const engine::Template& Template(std::int32_t) const override { return *t; }
    int GetKey(std::int32_t i) const override { return rows[static_cast<std::size_t>(i)].first; }
  };
  CountingFactory<RingItem> factory(container());
  Setting setting;
  setting.t = ring.get();
  setting.rows = {{7, 2}, {3, 1}};
  CircularPool::CircularPoolList<int, RingItem> list(setting, factory);
  // The constructor builds the pools in row order: key 7 gets serials 0 and 1, and key 3 gets
  // serial 2. Key 7 therefore hands out 1 first, and key 3 can only hand out 2.
  ASSERT_EQ(factory.made.size(), 3u);
  EXPECT_EQ(list.Get(7).Get().serial, 1);
  EXPECT_EQ(list.Get(3).Get().serial, 2);
  EXPECT_THROW(list.Get(5), engine::SystemException);
  list.Reset();
  EXPECT_EQ(list.Get(7).Get().serial, 1);

  setting.rows = {{1, 1}, {1, 1}};
  // A key that occurs twice is refused. The extra parentheses stop the macro from splitting its
  // arguments at the comma between the template arguments.
  EXPECT_THROW((CircularPool::CircularPoolList<int, RingItem>(setting, factory)), engine::ArgumentException);
}

TEST_F(PoolsTest, BasicPoolCountsWhatIsTakenOutAndPublishesIt) {
  CountingFactory<StackItem> factory(container());
  BasicPool::BasicPool<StackItem> pool(2, factory);
  std::vector<BasicPool::BasicPoolState> states;
  auto sub = pool.ObservableState().Subscribe([&](BasicPool::BasicPoolState s) { states.push_back(s); });
  // Subscribing delivers the current state at once: size 2, none taken. That already counts as
  // full, because the state tracks what was taken out and not what has been built.
  EXPECT_EQ(states, (std::vector<BasicPool::BasicPoolState>{{2, 0}}));
  EXPECT_TRUE(states.back().IsFull());
  EXPECT_TRUE(pool.IsEmpty()) << "nothing is free before Instantiate";
  pool.Instantiate(*stack);
  EXPECT_FALSE(pool.IsEmpty());
  ASSERT_EQ(pool.All().size(), 2u);
  EXPECT_EQ(pool.All()[0].get(), factory.made[0]);

  StackItem& first = pool.Get();
  StackItem& second = pool.Get();
  EXPECT_EQ(first.serial, 1);  // the top of the stack
  EXPECT_EQ(second.serial, 0);
  EXPECT_TRUE(first.IsRecycled()) << "the item is not told it was taken";
  // With the flag still set, a later Recycle would take the item as already back and do nothing.
  first.recycled = second.recycled = false;  // the user marks them taken
  EXPECT_EQ(states, (std::vector<BasicPool::BasicPoolState>{{2, 0}, {2, 1}, {2, 2}}));
  try {
    pool.Get();
    FAIL() << "expected a throw";
  } catch (const engine::SystemException& e) {
    EXPECT_STREQ(e.what(), "pool is empty");
  }
  // The failed Get leaves the count alone and publishes nothing.
  EXPECT_EQ(pool.OutOfPoolCount(), 2);
  EXPECT_EQ(states.size(), 3u);

  g_told.clear();
  pool.Recycle(second);
  EXPECT_EQ(g_told, std::vector<std::string>{"recycle 0"});
  EXPECT_EQ(states.back(), (BasicPool::BasicPoolState{2, 1}));
  pool.Recycle(second);  // already back: nothing, not even a publication
  EXPECT_EQ(states.size(), 4u);
  EXPECT_EQ(&pool.Get(), &second);
  second.recycled = false;

  g_told.clear();
  pool.RecycleAll();
  // Items go back in creation order, 0 and then 1, so 1 ends on top and is what the next Get
  // returns.
  EXPECT_EQ(g_told, (std::vector<std::string>{"recycle 0", "recycle 1"}));
  EXPECT_EQ(states.back(), (BasicPool::BasicPoolState{2, 0}));
  EXPECT_EQ(pool.OutOfPoolCount(), 0);
  EXPECT_EQ(pool.PoolSize(), 2);
  EXPECT_EQ(pool.Get().serial, 1);
  sub.Dispose();
}

TEST_F(PoolsTest, BasicPoolRefusesMoreItemsBackThanWereTaken) {
  CountingFactory<StackItem> factory(container());
  BasicPool::BasicPool<StackItem> pool(1, factory);
  pool.Instantiate(*stack);
  // Its flag is false, so the pool does not skip it as already back, but nothing has been taken
  // out and there is no place for it. The refusal comes before the item is told, which is why its
  // flag is still false afterwards.
  StackItem& stranger = engine::GameObject::Create("stranger").AddComponent<StackItem>();
  EXPECT_THROW(pool.Recycle(stranger), engine::IndexOutOfRangeException);
  EXPECT_EQ(pool.OutOfPoolCount(), 0);
  EXPECT_FALSE(stranger.recycled);
}

TEST_F(PoolsTest, PoolComponentHandsOutByTypeId) {
  enum class Kind { A = 1, B = 2, C = 3 };
  BasicPool::TemplateToComponentFactory<StackItem> components(container());
  std::vector<Kind> asked;
  // The factory is also given the type id. Recording it shows that both copies of one config entry
  // are made before the next entry starts.
  auto factory = [&](const Template& t, const Kind& id) -> StackItem& {
    asked.push_back(id);
    return components.Create(t);
  };
  std::vector<PoolComponentConfig<Kind>> config(2);
  config[0] = {engine::AssetRef<Template>(stack), Kind::A};
  config[1] = {engine::AssetRef<Template>(stack), Kind::B};
  // Slots are numbered across all types: with two copies each, A has 0 and 1 and B has 2 and 3.
  // The slot is set before InitFromPool runs, or the log would show -1.
  PoolComponent<StackItem, Kind> pool(config, 2, factory);
  EXPECT_EQ(asked, (std::vector<Kind>{Kind::A, Kind::A, Kind::B, Kind::B}));
  EXPECT_EQ(g_told, (std::vector<std::string>{"initFromPool 0", "initFromPool 1", "initFromPool 2",
                                              "initFromPool 3"}));

  StackItem& a = pool.Get(Kind::A);
  EXPECT_EQ(a.slot, 1);
  EXPECT_EQ(pool.Get(Kind::A).slot, 0);
  EXPECT_TRUE(pool.IsEmpty(Kind::A));
  // A type that was never configured reads as empty here, while Get and GetAll throw for it below.
  EXPECT_TRUE(pool.IsEmpty(Kind::C));
  try {
    pool.Get(Kind::A);
    FAIL() << "expected a throw";
  } catch (const engine::SystemException& e) {
    EXPECT_STREQ(e.what(), "item with type 1 dont have object left");
  }
  // The slot number alone tells the pool which stack the item belongs to, and the item is on top
  // of that stack again.
  a.origin->SendBack(a.slot);
  EXPECT_EQ(&pool.Get(Kind::A), &a);

  StackItem& b = pool.Get(Kind::B);  // slot 3
  StackItem& b2 = pool.Get(Kind::B);
  b2.origin->SendBack(b2.slot);
  b.origin->SendBack(b.slot);
  // GetAll takes the items out, it does not just list them, so the type is empty afterwards. Slot
  // 2 went back first and slot 3 second, so slot 3 comes out first.
  std::vector<StackItem*> all = pool.GetAll(Kind::B);
  EXPECT_EQ(all, (std::vector<StackItem*>{&b, &b2}));  // the one sent back last first
  EXPECT_TRUE(pool.IsEmpty(Kind::B));
  try {
    pool.GetAll(Kind::C);
    FAIL() << "expected a throw";
  } catch (const engine::SystemException& e) {
    EXPECT_STREQ(e.what(), "items with type 3 is not in pool");
  }
  EXPECT_THROW(pool.Get(Kind::C), engine::SystemException);
  // Four items were built, so the slots end at 3.
  EXPECT_THROW(pool.SendBack(9), engine::IndexOutOfRangeException);

  // Both entries now have the same type, which the constructor refuses.
  config[1].typeId = Kind::A;
  EXPECT_THROW((PoolComponent<StackItem, Kind>(config, 1, factory)), engine::ArgumentException);
}

TEST_F(PoolsTest, SinglePoolComponentIsAPlainStack) {
  CountingFactory<StackItem> counting(container());
  // The written return type keeps the reference; a deduced one would drop it and ask for a copy of
  // the item.
  auto factory = [&](const Template& t) -> StackItem& { return counting.Create(t); };
  SinglePoolComponent<StackItem> pool(*stack, 2, factory);
  // InPool runs as an item enters the pool, both when it is first built and on a later Put.
  EXPECT_EQ(g_told, (std::vector<std::string>{"in 0", "in 1"}));
  g_told.clear();
  StackItem& top = pool.Get();
  EXPECT_EQ(top.serial, 1);
  EXPECT_EQ(pool.Get().serial, 0);
  EXPECT_FALSE(pool.HaveItem());
  EXPECT_THROW(pool.Get(), engine::InvalidOperationException);
  pool.Put(top);
  EXPECT_TRUE(pool.HaveItem());
  // The Get that threw left no entry between the two removals and the return.
  EXPECT_EQ(g_told, (std::vector<std::string>{"out 1", "out 0", "in 1"}));
  EXPECT_EQ(&pool.Get(), &top);
}

// Test item that reports its callbacks to a log held by reference, so the log has to outlive it.
struct Pickable final : IPickable<char> {
  Pickable(char g, std::string n, std::vector<std::string>& l) : group(g), name(std::move(n)), log(l) {}
  char group;
  std::string name;
  std::vector<std::string>& log;
  void Pick() override { log.push_back("pick " + name); }
  void UnPick() override { log.push_back("unpick " + name); }
  void Consume() override { log.push_back("consume " + name); }
  char GroupId() const override { return group; }
};

TEST_F(PoolsTest, PickGroupUnpicksOnAnotherGroupAndConsumesAWholeGroup) {
  std::vector<std::string> log;
  Pickable a1('A', "a1", log), a2('A', "a2", log), a3('A', "a3", log), b1('B', "b1", log);
  // Two picks from A stay below the limit of three, so nothing is consumed. b1 belongs to another
  // group, so the held items are unpicked from the top, a2 and then a1, before b1 is picked.
  PickGroup<char> group(3);
  group.Pick(a1);
  group.Pick(a2);
  group.Pick(b1);
  EXPECT_EQ(log, (std::vector<std::string>{"pick a1", "pick a2", "unpick a2", "unpick a1", "pick b1"}));
  // b1 is still held, and an item cannot be picked twice.
  EXPECT_THROW(group.Pick(b1), engine::InvalidOperationException);

  log.clear();
  PickGroup<char> fresh(3);
  fresh.Pick(a1);
  fresh.Pick(a2);
  fresh.Pick(a3);
  // The third pick fills the group. That item still gets its own Pick first, and then the stack is
  // consumed from the top down.
  EXPECT_EQ(log, (std::vector<std::string>{"pick a1", "pick a2", "pick a3", "consume a3", "consume a2",
                                           "consume a1"}));
  fresh.Pick(a1);  // consumed items left the stack, so they can be picked again
  EXPECT_EQ(log.back(), "pick a1");

  int delivered = 0;
  // Unlike the state of BasicPool, this observable delivers nothing on subscription, even though
  // a1 is held at this point.
  auto sub = fresh.IsGroupPickedObservable().Subscribe([&](bool) { ++delivered; });
  EXPECT_EQ(delivered, 0);
  EXPECT_THROW(fresh.GetAll(), engine::NotImplementedException);
  sub.Dispose();
}

TEST(SpawnerTest, EmitsTheLastItemFirstAtTheRatesInTurn) {
  rxtest::VirtualFrames clock;
  // The rates are used in turn and start over, so the three waits are 1, 2 and 1 seconds.
  Spawner<char> spawner({'a', 'b', 'c'}, {1, 2});
  std::vector<std::pair<int, char>> got;  // frame, item
  int frame = 0;
  auto sub = spawner.GetObservable().Subscribe([&](char c) { got.emplace_back(frame, c); });
  // The loop reuses the outer variable because the subscriber records it; a new one declared here
  // would leave every recorded frame at 0.
  for (frame = 1; frame <= 60; ++frame) {
    auto& s = engine::Time::MutableState();
    s.frameCount = frame;
    s.deltaTime = 0.25f;  // exact in binary, so the thresholds are exact
    engine::rx::FrameScheduler::Current().RunUpdate();
  }
  // More than 1 s (frame 5), then more than 2 s further with the 0.25 s
  // surplus carried (frame 13), then more than 1 s (frame 17), then nothing.
  EXPECT_EQ(got, (std::vector<std::pair<int, char>>{{5, 'c'}, {13, 'b'}, {17, 'a'}}));
  sub.Dispose();
  // One item but no rate: there is no wait to apply, so construction fails.
  EXPECT_THROW(Spawner<char>({'a'}, {}), engine::ArgumentException);
}

}  // namespace

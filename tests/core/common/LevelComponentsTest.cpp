/*
 * Drives two level helpers through the signals they use: a component that switches its object on
 * and off by level number, and a small store of the current level. The first test publishes levels
 * on a bus bound in the scene's container and reads the object's active flag after each one, so
 * the bus must be bound before the component is injected. The second test compares what a
 * subscriber received with what the database holds.
 */
#include <gtest/gtest.h>

#include "core/common/LevelDao.h"
#include "core/common/LevelGoVisibleFromRenderer.h"
#include "core/signal/Signal.h"
#include "core/storage/MemoryDocumentDB.h"
#include "engine/loop/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

using namespace Quenvar::SDK;

TEST(LevelGoVisibleFromRendererTest, VisibilityFollowsTheLevelRange) {
  struct Case {
    int from, to;
    bool def;
    const char* want;  // before any level, then levels 1..4
  };
  // In the first case levels 1 and 2 are hidden and 3 and 4 shown, so a bound of -1 leaves that
  // end open. The leading sign is the default visibility, which holds until a level arrives.
  const Case cases[] = {{3, -1, false, "-0011"}, {-1, 2, true, "+1100"}};
  for (const Case& c : cases) {
    engine::Runtime rt(engine::Runtime::Options{});
    engine::Scene& scene = rt.CreateScene("t");
    Signal bus;
    scene.container().BindInstance<ISignal>(bus);
    auto& go = scene.CreateObject("x");
    auto& r = go.AddComponent<LevelGoVisibleFromRenderer>();
    r.visibleFrom = c.from;
    r.to = c.to;
    r.defaultVisibility = c.def;
    scene.container().Inject(r);
    std::string got = go.activeSelf() ? "+" : "-";
    for (int n = 1; n <= 4; ++n) {
      bus.GetDispatcher<Level>().Value(Level(n, 0, 0, 0, false));
      got += go.activeSelf() ? "1" : "0";
    }
    EXPECT_EQ(got, c.want) << c.from << ".." << c.to;
    engine::Destroy(go);
    bus.GetDispatcher<Level>().Value(Level(1, 0, 0, 0, false));  // its subscription ended with it
  }
}

TEST(LevelDaoTest, StartsAtOneAndPublishesEveryWrite) {
  ::Quenvar::SDK::Quenvar::SDK::Storage::MemoryDocumentDB db;
  LevelDao dao(db);
  std::vector<int> seen;
  dao.Observable().Subscribe([&](int n) { seen.push_back(n); });
  dao.LevelNumber(4);
  // Writing the same number again still publishes, so 4 is seen twice. The 1 before it was
  // delivered on subscription, ahead of any write.
  dao.LevelNumber(4);
  EXPECT_EQ(dao.LevelNumber(), 4);
  EXPECT_EQ(seen, (std::vector<int>{1, 4, 4}));
  EXPECT_EQ(db.Get<int>("level", 0), 4);
}

#include <memory>

#include "core/economy/Wallet.h"
#include "core/storage/Dao.h"
#include "core/storage/MemoryDocumentDB.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/progression/IdleLevel.h"
#include "game/progression/IdleLevelStateRenderer.h"
#include "support/UiFixture.h"

using namespace Quenvar::Game;
using Quenvar::SDK::WalletCurrency;
namespace Storage = ::Quenvar::SDK::Quenvar::SDK::Storage;

namespace {
IdleLevelConfig Row(IdleLevelId id, double initial, double coefficient, float init = 1, float inc = 0.5f) {
  IdleLevelConfig c;
  c.id = id;
  c.cost = {initial, coefficient};
  c.initRefill = init;
  c.incRefill = inc;
  return c;
}

class IdleLevelTest : public testsupport::UiFixture {
 protected:
  IdleLevelTest() {
    std::vector<Wallet::Pair> pairs;
    pairs.emplace_back(WalletCurrency::Coin, std::make_unique<Quenvar::SDK::Dao<int>>(db, "w.coins", 0));
    wallet = std::make_unique<Wallet>(std::move(pairs));
    scene().container().BindInstance<Quenvar::SDK::IWallet>(*wallet);
  }
  Storage::MemoryDocumentDB db;
  std::unique_ptr<Wallet> wallet;
};
}  // namespace

TEST_F(IdleLevelTest, ValuesPricesAndKeys) {
  IdleLevelGroup group(db, "idleLevel", {Row(IdleLevelId::Hammer, 10, 1.5), Row(IdleLevelId::Force, 22, 1)});
  IdleLevel& hammer = *group.Get(IdleLevelId::Hammer);
  const int prices[] = {10, 15, 22, 33};
  for (int p : prices) {
    EXPECT_EQ(hammer.CostNext(), p);
    hammer.Inc();
  }
  EXPECT_FLOAT_EQ(hammer.Value(), 3.f);  // 1 + 0.5 × 4
  EXPECT_EQ(db.Get<int>("idleLevel.1", -1), 4);
  group.Get(IdleLevelId::Force)->Inc();
  EXPECT_EQ(db.Get<int>("idleLevel.3", -1), 1);
  EXPECT_EQ(group.Get(IdleLevelId::Life), nullptr);
  EXPECT_THROW(group.Get(static_cast<IdleLevelId>(9)), engine::IndexOutOfRangeException);
  hammer.Reset();
  EXPECT_EQ(hammer.Level(), 0);
}

TEST_F(IdleLevelTest, MinimumPriceAndSaturatedCurves) {
  IdleLevelGroup one(db, "a", {Row(IdleLevelId::Hammer, 15, 2)});
  EXPECT_EQ(one.MinimumUpgradePrice(), 15);
  IdleLevelGroup none(db, "b", {Row(IdleLevelId::None, 15, 2)});
  EXPECT_EQ(none.MinimumUpgradePrice(), 2147483647);
  IdleLevelGroup huge(db, "c", {Row(IdleLevelId::Hammer, 1e12, 10)});
  EXPECT_EQ(huge.Get(IdleLevelId::Hammer)->CostNext(), 2147483647);  // saturated, never undefined
  EXPECT_EQ(TruncateToInt32(-1e20), -2147483647 - 1);
  EXPECT_EQ(TruncateToInt32(22.9), 22);
}

TEST_F(IdleLevelTest, BuyingALevelTakesThePriceShown) {
  IdleLevelGroup group(db, "idleLevel", {Row(IdleLevelId::Hammer, 10, 1.5)});
  scene().container().BindInstance<IdleLevelGroup>(group);
  group.Get(IdleLevelId::Hammer)->Inc();
  group.Get(IdleLevelId::Hammer)->Inc();  // level 2: price 22
  wallet->Set(WalletCurrency::Coin, 30);

  auto& go = Rect("buy", 0, 0, 100, 100);
  go.AddComponent<engine::ui::Image>();
  auto& better = go.AddComponent<Quenvar::SDK::UIBetterButton>();
  auto profile = std::make_shared<Quenvar::SDK::UIBetterButtonProfile>();
  profile->Other.resize(1);
  better.profile = engine::AssetRef<Quenvar::SDK::UIBetterButtonProfile>(profile);
  better.children = engine::Handle<engine::Transform>(go.transform());
  auto& priceText = Rect("price", 0, 0, 10, 10).AddComponent<engine::ui::Text>();
  auto& buy = go.AddComponent<IdleLevelUpgradeButton>();
  buy.id = IdleLevelId::Hammer;
  buy.price = engine::Handle<engine::ui::Text>(priceText);
  auto& badgeGo = Rect("badge", 0, 0, 1, 1);
  auto& badge = badgeGo.AddComponent<UIBottomBarNotification>();
  scene().container().InjectGameObject(go);
  Inject(badge);
  EXPECT_EQ(priceText.text, "22 <sprite index=3>");
  EXPECT_TRUE(buy.IsAffordable());
  EXPECT_TRUE(badgeGo.activeSelf());

  Click(50, 50);
  EXPECT_EQ(wallet->Fortune(WalletCurrency::Coin), 8);
  EXPECT_EQ(group.Get(IdleLevelId::Hammer)->Level(), 3);
  EXPECT_EQ(priceText.text, "33 <sprite index=3>");
  EXPECT_FALSE(buy.IsAffordable());
  EXPECT_FALSE(better.IsActive());
  EXPECT_FALSE(badgeGo.activeSelf());

  Click(50, 50);  // not affordable: nothing changes
  EXPECT_EQ(wallet->Fortune(WalletCurrency::Coin), 8);
  EXPECT_EQ(group.Get(IdleLevelId::Hammer)->Level(), 3);
}

TEST(IdleLevelConfigTest, TheHighestLevelIsTheFirstWhosePriceReachesBeyondAnyWallet) {
  struct Case {
    double initial, coefficient;
    std::int32_t highest;
  } cases[] = {
      {10, 1.5, 48},
      {10, 1.6, 41},
      {15, 1.5, 47},             // the shipped tracks
      {2147483648.0 / 2, 2, 1},  // the second level's price is 2^31
      {10, 1, 2147483647},       // prices that never grow
      {0, 3, 2147483647},
  };
  for (const Case& c : cases) {
    Quenvar::Game::IdleLevelConfig config;
    config.cost.initial = c.initial;
    config.cost.coefficient = c.coefficient;
    EXPECT_EQ(config.MaxLevel(), c.highest) << c.initial << " x " << c.coefficient;
    if (c.highest < 2147483647) {
      EXPECT_GE(config.cost.GetVal(c.highest), 2147483648.0);
      EXPECT_LT(config.cost.GetVal(c.highest - 1), 2147483648.0);
    }
  }
}

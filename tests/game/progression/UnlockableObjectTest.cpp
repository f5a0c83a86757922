#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/economy/Wallet.h"
#include "core/signal/Signal.h"
#include "core/storage/Dao.h"
#include "core/storage/MemoryDocumentDB.h"
#include "engine/assets/Template.h"
#include "engine/scene/GameObject.h"
#include "engine/render/TextRenderer.h"
#include "game/bootstrap/GameTypes.h"
#include "game/progression/LevelProgressionMessage.h"
#include "game/progression/UnlockableObject.h"
#include "support/EngineFixture.h"

using namespace Quenvar::Game;
using Quenvar::SDK::WalletCurrency;
namespace Storage = ::Quenvar::SDK::Quenvar::SDK::Storage;

namespace {

/// A buyable object as a world file holds it: the object with its price tag
/// (a text and its `UnlockableSpriteInfo`) and its content as children,
/// copied from a template so the references resolve as they do in a world.
nlohmann::json Buyable(int threshold, int price, int spriteIndex = 0) {
  return {{"name", "Buy"},
          {"components",
           {{{"type", "UnlockableObject"},
             {"visibleAfterAntKillCount", threshold},
             {"price", price},
             {"spriteInfo", "Buy/Tag"},
             {"content", "Buy/Content"}}}},
          {"children",
           {{{"name", "Tag"},
             {"components",
              {{{"type", "TextRenderer"}},
               {{"type", "UnlockableSpriteInfo"}, {"text", "Buy/Tag"}, {"spriteIndex", spriteIndex}}}}},
            {{"name", "Content"}, {"components", nlohmann::json::array()}}}}};
}

class UnlockableObjectTest : public testsupport::EngineFixture {
 protected:
  UnlockableObjectTest() {
    RegisterGameTypes(runtime().types());
    std::vector<Wallet::Pair> pairs;
    pairs.emplace_back(WalletCurrency::Coin, std::make_unique<Quenvar::SDK::Dao<int>>(db, "w.coins", 0));
    pairs.emplace_back(WalletCurrency::Ham, std::make_unique<Quenvar::SDK::Dao<int>>(db, "w.ham", 0));
    wallet = std::make_unique<Wallet>(std::move(pairs));
    auto& c = scene().container();
    c.BindInstance<Quenvar::SDK::ISignal>(bus);
    c.BindInstance<Quenvar::SDK::IWallet>(*wallet);
  }

  UnlockableObject& Make(int threshold, int price, int spriteIndex = 0) {
    templ = std::make_shared<engine::Template>(Buyable(threshold, price, spriteIndex));
    root = &scene().container().InstantiateTemplate(*templ);
    return *root->GetComponent<UnlockableObject>();
  }
  void Schedule(int total) { bus.GetDispatcher<LevelProgressionMessage>().Value({total, 0}); }
  void Kills(int count, int total = 8) { bus.GetDispatcher<LevelProgressionMessage>().Value({total, count}); }
  bool TagShown() const { return root->transform().Find("Tag")->gameObject().activeSelf(); }
  bool ContentShown() const { return root->transform().Find("Content")->gameObject().activeSelf(); }

  Quenvar::SDK::Signal bus;
  Storage::MemoryDocumentDB db;
  std::unique_ptr<Wallet> wallet;
  std::shared_ptr<engine::Template> templ;
  engine::GameObject* root = nullptr;
};

}  // namespace

TEST_F(UnlockableObjectTest, CreationHidesTagAndContentAndWritesThePriceOnTheTag) {
  Schedule(8);
  Make(3, 12, 1);
  EXPECT_FALSE(TagShown());
  EXPECT_FALSE(ContentShown());
  EXPECT_EQ(root->transform().Find("Tag")->gameObject().GetComponent<engine::TextRenderer>()->text,
            "<sprite index=1> 12");
}

TEST_F(UnlockableObjectTest, TheTagShowsAtTheThresholdAndStaysShown) {
  Schedule(8);
  auto& buyable = Make(3, 12);
  Kills(1);
  Kills(2);
  EXPECT_FALSE(TagShown());
  EXPECT_TRUE(buyable.IsWatching());
  Kills(3);
  EXPECT_TRUE(TagShown());
  EXPECT_FALSE(buyable.IsWatching());
  EXPECT_FALSE(ContentShown());
  // The next level's schedule (count 0) does not hide it again.
  Schedule(8);
  EXPECT_TRUE(TagShown());
}

TEST_F(UnlockableObjectTest, TheChannelsCurrentCountIsCheckedAtCreation) {
  struct Case {
    const char* name;
    int total, current, threshold;
    bool shownAtCreation;
  };
  const Case cases[] = {
      {"threshold 0 with a schedule", 8, 0, 0, true},
      {"threshold 0 before any schedule", 0, 0, 0, false},  // a total of 0 is no level
      {"count already past the threshold", 8, 5, 3, true},
      {"count below the threshold", 8, 2, 3, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    bus.GetDispatcher<LevelProgressionMessage>().Value({c.total, c.current});
    auto& buyable = Make(c.threshold, 5);
    EXPECT_EQ(TagShown(), c.shownAtCreation);
    EXPECT_EQ(buyable.IsWatching(), !c.shownAtCreation);
    engine::Destroy(*root);
    Frames(1);
  }
}

TEST_F(UnlockableObjectTest, APurchaseNeedsThePriceInWallMaterial) {
  struct Case {
    int balance;
    bool bought;
    int left;
  };
  for (const Case& c : {Case{4, false, 4}, Case{5, true, 0}, Case{9, true, 4}}) {
    SCOPED_TRACE("balance " + std::to_string(c.balance));
    Schedule(8);
    auto& buyable = Make(0, 5);
    wallet->Set(WalletCurrency::Ham, c.balance);
    wallet->Set(WalletCurrency::Coin, 100);
    int publications = 0;
    auto sub = wallet->Observable().Subscribe([&](Quenvar::SDK::IWallet*) { ++publications; });
    publications = 0;
    buyable.TryToBuy();
    EXPECT_EQ(wallet->Fortune(WalletCurrency::Ham), c.left);
    EXPECT_EQ(wallet->Fortune(WalletCurrency::Coin), 100);  // wall material, never coins
    EXPECT_EQ(publications, c.bought ? 1 : 0);              // a refused purchase leaves the wallet alone
    EXPECT_EQ(TagShown(), !c.bought);
    EXPECT_EQ(ContentShown(), c.bought);
    sub.Dispose();
    engine::Destroy(*root);
    Frames(1);
  }
}

TEST_F(UnlockableObjectTest, PrepareAndOpenOnlySwitchTheContent) {
  Schedule(8);
  auto& buyable = Make(0, 5);
  wallet->Set(WalletCurrency::Ham, 10);
  buyable.Open();
  EXPECT_TRUE(ContentShown());
  EXPECT_TRUE(TagShown());
  buyable.Prepare();
  EXPECT_FALSE(ContentShown());
  EXPECT_EQ(wallet->Fortune(WalletCurrency::Ham), 10);
}

TEST_F(UnlockableObjectTest, AKillAfterTheWorldIsGoneReachesNoObject) {
  Schedule(8);
  Make(3, 5);
  engine::Destroy(*root);
  Frames(1);
  EXPECT_NO_THROW(Kills(3));
}

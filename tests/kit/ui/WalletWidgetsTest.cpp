#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/common/LevelSignal.h"
#include "core/economy/Wallet.h"
#include "core/storage/FakeDao.h"
#include "core/storage/MemoryDocumentDB.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "kit/ui/AbstractUIBetterButtonDispatcher.h"
#include "kit/ui/DynamicPricing.h"
#include "kit/ui/DynamicPricingButton.h"
#include "kit/ui/UIBetterButton.h"
#include "kit/ui/UIWalletCoinRenderer.h"
#include "kit/ui/WalletAddButton.h"
#include "kit/ui/WalletSpendButton.h"
#include "support/UiFixture.h"

using namespace Quenvar::SDK;
using engine::GameObject;
namespace Storage = ::Quenvar::SDK::Quenvar::SDK::Storage;

namespace {

class LevelBetterDispatcher : public AbstractUIBetterButtonDispatcher<LevelSignal> {};

std::unique_ptr<::Quenvar::Game::Wallet> MakeWallet() {
  std::vector<::Quenvar::Game::Wallet::Pair> pairs;
  pairs.emplace_back(WalletCurrency::Coin, std::make_unique<FakeDao<int>>(0));
  pairs.emplace_back(WalletCurrency::Ham, std::make_unique<FakeDao<int>>(0));
  return std::make_unique<::Quenvar::Game::Wallet>(std::move(pairs));
}

class WalletWidgetsTest : public testsupport::UiFixture {
 protected:
  WalletWidgetsTest() {
    scene().container().BindInstance<IWallet>(*wallet);
    scene().container().BindInstance<Storage::IDocumentDB>(store);
  }
  engine::ui::Text& CoinText(int fortune, float delay) {
    wallet->Set(WalletCurrency::Coin, fortune);
    GameObject& go = Rect("coins", 0, 0, 100, 100);
    auto& text = go.AddComponent<engine::ui::Text>();
    auto& r = go.AddComponent<UIWalletCoinRenderer>();
    r.delay = delay;
    Inject(r);
    return text;
  }
  std::shared_ptr<UIBetterButtonProfile> Profile() {
    auto p = std::make_shared<UIBetterButtonProfile>();
    UIBetterButtonProfile::Config c;
    c.up = engine::AssetRef<engine::Sprite>(std::make_shared<engine::Sprite>(), "on");
    c.down = c.up;
    p->Other.push_back(c);
    p->disable.up = engine::AssetRef<engine::Sprite>(std::make_shared<engine::Sprite>(), "off");
    p->disable.down = p->disable.up;
    return p;
  }
  /// A buy button with a level dispatcher beside it that waits for the spend.
  GameObject& BuyButton(int price, const std::function<void(GameObject&)>& beforeSpend = {}) {
    GameObject& go = Rect("buy", 0, 0, 200, 100);
    go.AddComponent<engine::ui::Image>();
    auto& b = go.AddComponent<UIBetterButton>();
    b.profile = engine::AssetRef<UIBetterButtonProfile>(Profile());
    b.children = engine::Handle<engine::Transform>(go.transform());
    auto& label = Rect("label", 0, 0, 10, 10, &go).AddComponent<engine::ui::Text>();
    if (beforeSpend) beforeSpend(go);
    auto& spend = go.AddComponent<WalletSpendButton>();
    spend.price = price;
    spend.spriteIndex = 3;
    spend.priceText = engine::Handle<engine::ui::Text>(label);
    auto& d = go.AddComponent<LevelBetterDispatcher>();
    d.message = LevelSignal::Skip;
    d.bindClickDisable = true;
    return go;
  }
  std::string Look(GameObject& go) { return go.GetComponent<engine::ui::Image>()->sprite.path(); }

  std::unique_ptr<::Quenvar::Game::Wallet> wallet = MakeWallet();
  Storage::MemoryDocumentDB store;
};

TEST_F(WalletWidgetsTest, BalanceTextCountsTowardTheNewBalanceAndShowsEqualValuesAtOnce) {
  engine::ui::Text& text = CoinText(10, 1);
  EXPECT_EQ(text.text, "10");
  wallet->Set(WalletCurrency::Coin, 20);
  std::vector<int> shown;
  for (int i = 0; i < 70; ++i) {
    Frames(1);
    shown.push_back(std::stoi(text.text));
  }
  EXPECT_EQ(shown.back(), 20);
  auto firstTwenty = std::find(shown.begin(), shown.end(), 20);
  EXPECT_GT(firstTwenty - shown.begin(), 50);  // about one second of counting
  for (auto it = shown.begin(); it != firstTwenty; ++it) {
    EXPECT_GE(*it, 10);
    EXPECT_LE(*it, 19);
    if (it != shown.begin()) {
      EXPECT_GE(*it, *(it - 1));
    }
  }
  wallet->Set(WalletCurrency::Coin, 20);  // same balance: shown without counting
  EXPECT_EQ(text.text, "20");
}

TEST_F(WalletWidgetsTest, BalanceTextOnAnInactiveObjectCatchesUpWhenEnabled) {
  engine::ui::Text& text = CoinText(5, 0);
  text.gameObject().SetActive(false);
  wallet->Add(WalletCurrency::Coin, 7);
  wallet->Add(WalletCurrency::Ham, 3);
  Frames(2);
  EXPECT_EQ(text.text, "5");
  text.gameObject().SetActive(true);
  Frames(1);
  EXPECT_EQ(text.text, "12");
}

TEST_F(WalletWidgetsTest, BalanceTextFormats) {
  struct Case {
    int value, sprite;
    bool left, compact;
    const char* text;
  } cases[] = {
      {1500, 2, true, true, "<sprite index=2> 1.50k"},
      {1500, 2, false, true, "1.50k <sprite index=2>"},
      {1500, -1, true, false, "1500"},
      {999, 0, false, true, "999 <sprite index=0>"},
  };
  UIWalletCoinRenderer r;
  for (const Case& c : cases) {
    r.spriteIndex = c.sprite;
    r.left = c.left;
    r.compact = c.compact;
    EXPECT_EQ(r.TextOf(c.value), c.text);
  }
}

TEST_F(WalletWidgetsTest, BuyButtonSpendsOnlyWhatTheWalletCoversThenRunsTheHandlersBesideIt) {
  std::vector<LevelSignal> seen;
  bus.GetObservable<LevelSignal>().Subscribe([&](LevelSignal s) { seen.push_back(s); });
  wallet->Set(WalletCurrency::Coin, 49);
  GameObject& go = BuyButton(50);
  scene().container().InjectGameObject(go);
  auto& spend = *go.GetComponent<WalletSpendButton>();
  EXPECT_EQ(spend.priceText->text, "50 <sprite index=3>");
  EXPECT_EQ(Look(go), "off");
  Click(100, 50);
  EXPECT_EQ(wallet->Fortune(WalletCurrency::Coin), 49);
  EXPECT_EQ(seen.size(), 1u);  // only the replayed None

  wallet->Add(WalletCurrency::Coin, 1);
  EXPECT_EQ(Look(go), "on");
  Click(100, 50);
  EXPECT_EQ(wallet->Fortune(WalletCurrency::Coin), 0);
  EXPECT_EQ(seen, (std::vector<LevelSignal>{LevelSignal::None, LevelSignal::Skip}));
  EXPECT_EQ(Look(go), "off");

  wallet->Set(WalletCurrency::Coin, 100);
  spend.SetEnable(false);
  Click(100, 50);
  EXPECT_EQ(wallet->Fortune(WalletCurrency::Coin), 100);
  spend.SetCustomText("FREE");
  EXPECT_EQ(spend.priceText->text, "FREE");
  EXPECT_EQ(spend.price, 50);
}

TEST_F(WalletWidgetsTest, AddButtonAddsItsAmountAtEachClick) {
  GameObject& go = Rect("add", 0, 0, 100, 100);
  go.AddComponent<engine::ui::Image>();
  auto& button = go.AddComponent<engine::ui::Button>();
  auto& add = go.AddComponent<WalletAddButton>();
  add.amount = 25;
  add.currency = WalletCurrency::Ham;
  Inject(add);
  Frames(1);
  button.Click();
  button.Click();
  Frames(1);
  EXPECT_EQ(wallet->Fortune(WalletCurrency::Ham), 50);
}

TEST_F(WalletWidgetsTest, PriceLadderHoldsItsLastPriceAndFailsWithoutAPrice) {
  DynamicPricing ladder(store, {"price.shop", {10, 20, 30}});
  EXPECT_EQ(ladder.Value(), 10);
  ladder.NextPrice();
  EXPECT_EQ(ladder.Value(), 20);
  EXPECT_EQ(store.Get<int>("price.shop", 0), 1);
  store.Set<int>("price.far", 5);
  DynamicPricing far(store, {"price.far", {10, 20, 30}});
  EXPECT_EQ(far.Value(), 30);
  far.NextPrice();
  EXPECT_EQ(store.Get<int>("price.far", 0), 6);  // the step runs on past the end

  DynamicPricing empty(store, {"price.none", {}});
  EXPECT_THROW(empty.Value(), engine::IndexOutOfRangeException);
  store.Set<int>("price.negative", -1);
  DynamicPricing negative(store, {"price.negative", {10}});
  EXPECT_THROW(negative.Value(), engine::IndexOutOfRangeException);
}

TEST_F(WalletWidgetsTest, PricingButtonRaisesTheBuyButtonsPriceUpToTheLastStep) {
  store.Set<int>("price.key", 1);
  GameObject& go = BuyButton(0);
  auto& button = go.AddComponent<engine::ui::Button>();
  auto& pricing = go.AddComponent<DynamicPricingButton>();
  pricing.daoKey = "price.key";
  pricing.prices = {10, 20, 30};
  scene().container().InjectGameObject(go);
  Frames(1);
  auto& spend = *go.GetComponent<WalletSpendButton>();
  EXPECT_EQ(spend.price, 20);
  EXPECT_EQ(spend.priceText->text, "20 <sprite index=3>");
  for (int i = 0; i < 3; ++i) {
    button.Click();
    Frames(1);
  }
  EXPECT_EQ(spend.price, 30);
  EXPECT_EQ(store.Get<int>("price.key", 0), 2);
  EXPECT_EQ(wallet->Fortune(WalletCurrency::Coin), 0);  // the ladder never touches the wallet

  // Injected before the buy button it prices: the look follows at the buy button's injection.
  wallet->Set(WalletCurrency::Coin, 15);
  GameObject& early = BuyButton(0, [](GameObject& g) {
    auto& p = g.AddComponent<DynamicPricingButton>();
    p.daoKey = "price.early";
    p.prices = {10};
  });
  scene().container().InjectGameObject(early);
  EXPECT_EQ(early.GetComponent<WalletSpendButton>()->price, 10);
  EXPECT_EQ(Look(early), "on");
}

}  // namespace

/*
 * Tests BoosterState, which holds each booster's record and announces uses, and the widgets that
 * follow it. The state combines a configuration with held amounts kept in a document store;
 * widgets receive the state, the wallet and the store through the scene's container and react to
 * their streams. Subscribing delivers the current value at once, which explains the leading
 * entries in the recorded lists. A later run of the game is imitated by building a second
 * BoosterState on the same store.
 */
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/common/Level.h"
#include "core/economy/Wallet.h"
#include "core/storage/FakeDao.h"
#include "core/storage/MemoryDocumentDB.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "kit/ui/boosters/BoosterPriceRenderer.h"
#include "kit/ui/boosters/BoosterState.h"
#include "kit/ui/boosters/BoosterUnlockAtLevel.h"
#include "kit/ui/boosters/BoosterUnlockRenderer.h"
#include "kit/ui/boosters/BoosterUseDispatcher.h"
#include "kit/ui/boosters/UIBoosterUseIndicator.h"
#include "support/UiFixture.h"

using namespace Quenvar::Game;
using engine::GameObject;
using Quenvar::IDS::BoosterName;
using Quenvar::SDK::WalletCurrency;
namespace Storage = ::Quenvar::SDK::Quenvar::SDK::Storage;

namespace {

// The values run name, unlock level, held amount, price, currency. Undo starts with 3 held and
// unlocks at 5, while Hammer starts with none, so its price matters from the outset.
std::vector<BoosterData> Config() {
  return {{BoosterName::Undo, 5, 3, 50, WalletCurrency::Coin},
          {BoosterName::Hammer, 1, 0, 50, WalletCurrency::Coin}};
}

// Of the whole record only the held amount is stored, under bs_ plus the name. Set changes level,
// price and currency for the current run, and the next state reads 2 from the store but 5, 50 and
// Coin from the configuration.
TEST(BoosterState, HeldAmountsPersistUnderTheirNameAndTheRestComesFromTheConfiguration) {
  Storage::MemoryDocumentDB store;
  {
    BoosterState state(store, Config());
    EXPECT_EQ(state.Get(BoosterName::Undo).bonusAmount, 3);  // a fresh store: the configured amount
    std::vector<int> seen;
    state.Observable(BoosterName::Undo).Subscribe([&](const BoosterData& d) {
      seen.push_back(d.bonusAmount);
    });
    state.Set({BoosterName::Undo, 99, 2, 7, WalletCurrency::Ham});
    // The subscriber first receives the 3 held at that moment and then the 2 that Set writes.
    EXPECT_EQ(seen, (std::vector<int>{3, 2}));
    EXPECT_EQ(state.Get(BoosterName::Undo).levelUnlock, 99);  // for this run
  }
  EXPECT_EQ(store.Get<int>("bs_Undo", -1), 2);
  BoosterState next(store, Config());
  const BoosterData undo = next.Get(BoosterName::Undo);
  EXPECT_EQ(undo.bonusAmount, 2);
  EXPECT_EQ(undo.levelUnlock, 5);
  EXPECT_EQ(undo.price, 50);
  EXPECT_EQ(undo.currency, WalletCurrency::Coin);
}

TEST(BoosterState, UsesAreAnnouncedAndUnknownOrDoubledNamesFail) {
  Storage::MemoryDocumentDB store;
  BoosterState state(store, Config());
  std::vector<BoosterName> uses;
  state.ObservableUse().Subscribe([&](BoosterName n) { uses.push_back(n); });
  state.Use(BoosterName::Hammer);
  // The stream of uses starts out holding None, which the subscriber receives before the first
  // real use.
  EXPECT_EQ(uses, (std::vector<BoosterName>{BoosterName::None, BoosterName::Hammer}));
  EXPECT_EQ(state.Get(BoosterName::Hammer).bonusAmount, 0);  // a use spends nothing

  EXPECT_THROW(state.Get(BoosterName::Box), engine::SystemException);
  EXPECT_THROW(state.Set({BoosterName::Box, 1, 4, 1, WalletCurrency::Coin}), engine::SystemException);
  // An unknown name is refused before the store is touched, so no stray key is left behind.
  EXPECT_FALSE(store.Contain("bs_Box"));
  // Names must be unique in the configuration; a repeated one makes the constructor throw.
  std::vector<BoosterData> twice = Config();
  twice.push_back(twice.front());
  EXPECT_THROW(BoosterState(store, twice), engine::ArgumentException);
}

// Both accounts start at 0. The pairs hold unique_ptr values and cannot be copied, so the vector
// is moved into the wallet.
std::unique_ptr<::Quenvar::Game::Wallet> MakeWallet() {
  std::vector<::Quenvar::Game::Wallet::Pair> pairs;
  pairs.emplace_back(WalletCurrency::Coin, std::make_unique<Quenvar::SDK::FakeDao<int>>(0));
  pairs.emplace_back(WalletCurrency::Ham, std::make_unique<Quenvar::SDK::FakeDao<int>>(0));
  return std::make_unique<::Quenvar::Game::Wallet>(std::move(pairs));
}

class BoostersWidgetTest : public testsupport::UiFixture {
 protected:
  // wallet, store and state are already built when this body runs, and the container refers to
  // these same objects, so a test can change them directly and watch the widgets respond.
  BoostersWidgetTest() {
    scene().container().BindInstance<Quenvar::SDK::IWallet>(*wallet);
    scene().container().BindInstance<Storage::IDocumentDB>(store);
    scene().container().BindInstance<IBoosterState>(state);
  }
  // Installed terms are global and would otherwise carry over into later tests.
  ~BoostersWidgetTest() override { engine::Localization::Reset(); }

  /// A booster panel named `name`: the lock renderer on the root.
  BoosterUnlockRenderer& Panel(BoosterName name) {
    // The panel is returned without injection so that a test can first set its lists or add
    // children below it.
    GameObject& go = Rect("booster", 0, 0, 300, 300);
    auto& r = go.AddComponent<BoosterUnlockRenderer>();
    r.name = name;
    return r;
  }
  // The sprite itself is empty; tests recognise it by its path.
  engine::AssetRef<engine::Sprite> SpriteNamed(const std::string& path) {
    return engine::AssetRef<engine::Sprite>(std::make_shared<engine::Sprite>(), path);
  }

  std::unique_ptr<::Quenvar::Game::Wallet> wallet = MakeWallet();
  Storage::MemoryDocumentDB store;
  BoosterState state{store, Config()};
};

// Covers the two ways a booster becomes usable: some are held, or the wallet covers the price.
// Hammer starts with none held, so 40 coins against a price of 50 shows the price and the locked
// sprite.
TEST_F(BoostersWidgetTest, PriceLabelAndButtonFollowTheHeldAmountAndTheWallet) {
  wallet->Set(WalletCurrency::Coin, 40);
  BoosterUnlockRenderer& panel = Panel(BoosterName::Hammer);
  panel.gameObject().SetActive(false);  // the name is found on an inactive parent too
  GameObject& label = Rect("price", 0, 0, 100, 50, &panel.gameObject());
  auto& text = label.AddComponent<engine::ui::Text>();
  label.AddComponent<BoosterPriceRenderer>();
  GameObject& buttonGo = Rect("use", 0, 0, 100, 100, &panel.gameObject());
  auto& image = buttonGo.AddComponent<engine::ui::Image>();
  // The sprite present before injection is the one shown again when the booster becomes usable, so
  // it has to be assigned by then.
  image.sprite = SpriteNamed("active.png");
  auto& button = buttonGo.AddComponent<engine::ui::Button>();
  auto& use = buttonGo.AddComponent<BoosterUseDispatcher>();
  use.name = BoosterName::Hammer;
  use.lockedSprite = SpriteNamed("locked.png");
  scene().container().InjectGameObject(panel.gameObject());
  panel.gameObject().SetActive(true);

  EXPECT_EQ(text.text, "50 <sprite index=0>");
  EXPECT_EQ(image.sprite.path(), "locked.png");
  EXPECT_FALSE(use.IsUsable());
  // 40 + 10 equals the price exactly, and that is enough to unlock the button.
  wallet->Add(WalletCurrency::Coin, 10);
  EXPECT_EQ(image.sprite.path(), "active.png");
  wallet->Set(WalletCurrency::Coin, 0);
  // With two held, an empty wallet no longer matters, and the label shows the amount in place of
  // the price.
  state.Set({BoosterName::Hammer, 1, 2, 50, WalletCurrency::Coin});
  EXPECT_EQ(text.text, "2");
  EXPECT_EQ(image.sprite.path(), "active.png");  // some held

  state.Set({BoosterName::Hammer, 1, 0, 50, WalletCurrency::Coin});
  std::vector<BoosterName> uses;
  state.ObservableUse().Subscribe([&](BoosterName n) { uses.push_back(n); });
  Frames(1);
  button.Click();  // locked, but a click still announces the use
  Frames(1);
  EXPECT_EQ(uses, (std::vector<BoosterName>{BoosterName::None, BoosterName::Hammer}));
}

// The level is published before the panel is injected, and the panel still picks it up. Reaching
// the unlock level is enough: 4 is locked and 5 is open.
TEST_F(BoostersWidgetTest, LockedObjectsShowUntilTheUnlockLevel) {
  bus.GetDispatcher<Quenvar::SDK::Level>().Value(Quenvar::SDK::Level(4, 0, 0, 0, false));
  BoosterUnlockRenderer& panel = Panel(BoosterName::Undo);  // unlocks at 5
  GameObject& lockIcon = Rect("lock", 0, 0, 10, 10);
  GameObject& content = Rect("content", 0, 0, 10, 10);
  panel.locked = {engine::Handle<GameObject>(lockIcon)};
  panel.unlocked = {engine::Handle<GameObject>(content)};
  Inject(panel);
  EXPECT_TRUE(lockIcon.activeSelf());
  EXPECT_FALSE(content.activeSelf());
  bus.GetDispatcher<Quenvar::SDK::Level>().Value(Quenvar::SDK::Level(5, 0, 0, 0, false));
  EXPECT_FALSE(lockIcon.activeSelf());
  EXPECT_TRUE(content.activeSelf());
  // Raising the unlock level to 6 while the player is at 5 locks the booster again, so unlocking
  // is recomputed and not remembered.
  state.Set({BoosterName::Undo, 6, 0, 50, WalletCurrency::Coin});  // a record change is followed too
  EXPECT_TRUE(lockIcon.activeSelf());
}

TEST_F(BoostersWidgetTest, UnlockTextPutsTheLevelInPlaceOfEveryMarker) {
  // The term contains the marker xxx twice, so replacing just the first one would fail the check.
  engine::Localization::Install(
      "terms.json",
      nlohmann::json::parse(R"j({"languages": ["en"], "terms": {"unlock": {"en": "Level xxx (xxx)"}}})j"));
  BoosterUnlockRenderer& panel = Panel(BoosterName::Undo);
  GameObject& go = Rect("unlock", 0, 0, 100, 50, &panel.gameObject());
  auto& text = go.AddComponent<engine::ui::Text>();
  auto& terms = go.AddComponent<engine::LocalizeTerms>();
  terms.terms = {"unlock"};
  auto& unlock = go.AddComponent<BoosterUnlockAtLevel>();
  Inject(unlock);
  EXPECT_EQ(text.text, "Level 5 (5)");
  auto& noTerm = Rect("bare", 0, 0, 1, 1, &panel.gameObject());
  noTerm.AddComponent<engine::ui::Text>();
  noTerm.AddComponent<engine::LocalizeTerms>();
  // The component needs a term to fill in, and an empty list of terms is an error at injection.
  EXPECT_THROW(Inject(noTerm.AddComponent<BoosterUnlockAtLevel>()), engine::ArgumentException);
  // This label has no panel above it to supply a booster name, so injecting its price renderer
  // fails.
  auto& orphan = Rect("orphan", 0, 0, 1, 1);
  orphan.AddComponent<engine::ui::Text>();
  EXPECT_THROW(Inject(orphan.AddComponent<BoosterPriceRenderer>()), engine::NullReferenceException);
}

TEST_F(BoostersWidgetTest, UseHintHidesAfterItsUsesAndStaysHiddenInLaterRuns) {
  auto hint = [&](int visibleUntil, IBoosterState& from) -> GameObject& {
    GameObject& go = Rect("hint", 0, 0, 10, 10);
    auto& h = go.AddComponent<UIBoosterUseIndicator>();
    h.name = BoosterName::Undo;
    h.daoKey = "hint.undo";
    h.visibleUntilUse = visibleUntil;
    // Construct is called directly instead of going through the container, so that a hint can
    // listen to the state of a later run.
    h.Construct(store, from);
    return go;
  };
  GameObject& first = hint(1, state);
  EXPECT_TRUE(first.activeSelf());
  // Uses of another booster do not count, and neither did the None replayed on subscribing.
  state.Use(BoosterName::Hammer);
  EXPECT_TRUE(first.activeSelf());
  state.Use(BoosterName::Undo);
  EXPECT_FALSE(first.activeSelf());
  // One counted use reaches the limit of 1, which hides the hint, and the count is stored under
  // its own key.
  EXPECT_EQ(store.Get<int>("hint.undo", 0), 1);

  // A later run: a fresh state replays None, and the stored count keeps the hint hidden.
  BoosterState nextRun(store, Config());
  EXPECT_FALSE(hint(1, nextRun).activeSelf());
  EXPECT_EQ(store.Get<int>("hint.undo", 0), 1);

  // Made after the booster's latest use: the replayed use counts once more.
  nextRun.Use(BoosterName::Undo);  // 2
  hint(5, nextRun);                // 3 at its injection
  // All three hints share this key, but the first listens to the old state and misses the new use.
  // The second counts it although its object is hidden, taking 1 to 2, and the third adds one
  // through the replay.
  EXPECT_EQ(store.Get<int>("hint.undo", 0), 3);
}

}  // namespace

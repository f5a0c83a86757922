/*
 * Sets up a small scene in which the tutorial driver can run without the real game scene. Wallet,
 * idle levels, registry, settings and store are bound in the container first, and the components
 * that depend on them are injected afterwards. A test prepares its starting state, calls
 * StartDriver, publishes panels and next messages on the bus, and reads the outcome back from the
 * bus, the store, the wallet and the active flags of the objects.
 */
#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/common/QvTime.h"
#include "core/economy/Wallet.h"
#include "core/storage/Dao.h"
#include "core/storage/MemoryDocumentDB.h"
#include "engine/feedback/FeedbackPlayer.h"
#include "engine/loc/Localization.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/bootstrap/Settings.h"
#include "game/flow/GameStatus.h"
#include "game/progression/IdleLevel.h"
#include "game/tutorial/TutorialArrow.h"
#include "game/tutorial/TutorialMainController.h"
#include "game/tutorial/TutorialMessage.h"
#include "game/tutorial/TutorialMessageRenderer.h"
#include "game/tutorial/TutorialNext.h"
#include "game/tutorial/TutorialRegister.h"
#include "game/tutorial/TutorialTransformContainer.h"
#include "kit/ui/TextTapping.h"
#include "kit/ui/UIPanelName.h"
#include "support/UiFixture.h"

namespace tutorialtest {

using namespace Quenvar::Game;
using Quenvar::IDS::UIPanelName;
using Quenvar::SDK::WalletCurrency;

/// Screen point = world (x, y) × 10.
class FakeScreen : public Quenvar::SDK::IScreenSpaceConversion {
 public:
  // This conversion and the next undo each other in x and y: world (3, 4) becomes screen (30, 40)
  // and comes back as (3, 4, 0). The z value is lost on the way.
  engine::Vector3 ScreenSpaceToWorldSpace(engine::Vector2 p) override { return {p.x / 10, p.y / 10, 0}; }
  engine::Vector2 WorldSpaceToScreenSpace(engine::Vector3 p) override { return {p.x * 10, p.y * 10}; }
  engine::Vector3 WorldSpaceToScreenNearPlan(engine::Vector3 p) override { return p; }
};

/// The tutorial's services, a registered object per id, three message slots
/// and the arrow, over a memory store. Terms read as their own names.
class TutorialFixture : public testsupport::UiFixture {
 protected:
  TutorialFixture() {
    engine::Localization::Install("terms.json", {{"languages", {"en"}}, {"terms", nlohmann::json::object()}});
    // The scale is static and outlives a single test, so it is set here whatever ran before.
    Quenvar::Sdk::QvTime::scale = 1;
    std::vector<Wallet::Pair> pairs;
    pairs.emplace_back(WalletCurrency::Coin, std::make_unique<Quenvar::SDK::Dao<int>>(db, "w.coins", 0));
    pairs.emplace_back(WalletCurrency::Ham, std::make_unique<Quenvar::SDK::Dao<int>>(db, "w.ham", 0));
    wallet = std::make_unique<Wallet>(std::move(pairs));
    IdleLevelConfig hammer{IdleLevelId::Hammer, {10, 2}, 1, 1};
    IdleLevelConfig force{IdleLevelId::Force, {30, 2}, 1, 1};
    IdleLevelConfig life{IdleLevelId::Life, {5, 2}, 1, 1};
    idle =
        std::make_unique<IdleLevelGroup>(db, "idleLevel", std::vector<IdleLevelConfig>{hammer, life, force});
    registry = std::make_unique<TutorialTransformContainer>(screen);
    // These bindings come before any component below is injected, so that the injected components
    // can find their services.
    auto& c = scene().container();
    c.BindInstance<Quenvar::SDK::IWallet>(*wallet);
    c.BindInstance<IdleLevelGroup>(*idle);
    c.BindInstance<Quenvar::SDK::IScreenSpaceConversion>(screen);
    c.BindInstance<TutorialTransformContainer>(*registry);
    c.BindInstance<Quenvar::SDK::Quenvar::SDK::Storage::IDocumentDB>(db);
    c.BindInstance<Settings>(settings);

    // Ids run from 1 to Size() - 1. Each object is given its own coordinates, so a position tells
    // which id was used: id 7 gets (700, 350) and id 8 gets (800, 400).
    for (int id = 1; id < registry->Size(); ++id) {
      auto& go = Rect("id" + std::to_string(id), 100.f * id, 50.f * id, 10, 10);
      // By this condition ids 1 to 6, 9 and 11 start off, while 7, 8, 10 and those from 12 up
      // start on.
      go.SetActive(id > 6 && id != 9 && id != 11);  // anchors and the mask stay active, highlights start off
      // The id is assigned before the injection, so the component already carries it when its
      // services arrive.
      go.AddComponent<TutorialRegister>().id = static_cast<TutorialId>(id);
      Inject(*go.GetComponent<TutorialRegister>());
    }
    for (auto key : {TutorialMessageKey::Bottom, TutorialMessageKey::Top, TutorialMessageKey::Center}) {
      auto& slot = Rect("slot" + std::to_string(static_cast<int>(key)), 0, 0, 100, 100);
      auto& text = Rect("text", 0, 0, 100, 100, &slot);
      text.AddComponent<engine::ui::Text>();
      auto& tapping = Inject(text.AddComponent<Quenvar::SDK::TextTapping>());
      auto& button = Rect("button", 0, 0, 10, 10, &slot);
      auto& r = slot.AddComponent<TutorialMessageRenderer>();
      // The key and both references are filled in before Inject, so the renderer is complete by
      // the time it is injected.
      r.key = key;
      r.textTapping = &tapping;
      r.button = &button;
      Inject(r);
      slots[key] = &slot;
    }
    auto& arrowGo = Rect("arrow", 0, 0, 10, 10);
    auto& player = arrowGo.AddComponent<engine::FeedbackPlayer>();
    arrow = &arrowGo.AddComponent<TutorialArrow>();
    arrow->playerShow = &player;
    Inject(*arrow);
    showEffect = &player;
  }
  ~TutorialFixture() override {
    // The driver clears on destruction and publishes on the bus, which goes before the scene.
    if (driver) engine::Destroy(driver->gameObject());
    // A test may end while the tutorial has time frozen at 0; the static scale would carry that
    // into the next test.
    Quenvar::Sdk::QvTime::scale = 1;
    engine::Localization::Reset();
  }

  // The constructor creates no driver, so a test can still change the store, the wallet or the
  // settings before calling this. The arrow is handed over before the injection.
  TutorialMainController& StartDriver() {
    auto& go = scene().CreateObject("tutorial");
    driver = &go.AddComponent<TutorialMainController>();
    driver->arrow = arrow;
    Inject(*driver);
    return *driver;
  }
  // Looks at the object's own flag only; a hidden parent makes no difference.
  bool Shown(TutorialId id) { return registry->Get(id)->gameObject().activeSelf(); }
  // The result follows the order of this list, not the order in which objects were switched on, so
  // expected vectors must be written in the same order.
  std::vector<TutorialId> ShownHighlights() {
    std::vector<TutorialId> on;
    for (auto id : {TutorialId::UIOverlayBgFull, TutorialId::DrawingFinger, TutorialId::UIIrisFood,
                    TutorialId::UIIrisHammer, TutorialId::UIIrisUpgradeHammer, TutorialId::UIIrisStart,
                    TutorialId::UIIrisUpgradeForce, TutorialId::UIIrisUnlockOnMap})
      if (Shown(id)) on.push_back(id);
    return on;
  }
  TutorialMessage Message() { return bus.GetDispatcher<TutorialMessage>().Value(); }
  std::string MessageText() { return Message().message; }
  void Panel(UIPanelName name) { bus.GetDispatcher<UIPanelName>().Value(name); }
  void Next(bool isNext = true) { bus.GetDispatcher<TutorialNext>().Value(TutorialNext{isNext}); }
  // The value -1 comes back when nothing is stored under the key.
  TutorialStep Stored() { return db.Get<TutorialStep>("tuto.step", static_cast<TutorialStep>(-1)); }
  int Ham() { return wallet->Fortune(WalletCurrency::Ham); }
  bool ArrowShown() { return arrow->gameObject().activeSelf(); }
  engine::Vector2 ArrowAt() {
    auto p = arrow->transform().position();
    return {p.x, p.y};
  }

  // Members are destroyed in reverse order of declaration, so the store and the screen outlive the
  // wallet, the idle levels and the registry that were constructed with them.
  Quenvar::SDK::Quenvar::SDK::Storage::MemoryDocumentDB db;
  FakeScreen screen;
  Settings settings;
  std::unique_ptr<Wallet> wallet;
  std::unique_ptr<IdleLevelGroup> idle;
  std::unique_ptr<TutorialTransformContainer> registry;
  std::map<TutorialMessageKey, engine::GameObject*> slots;
  TutorialArrow* arrow = nullptr;
  engine::FeedbackPlayer* showEffect = nullptr;
  TutorialMainController* driver = nullptr;
};

}  // namespace tutorialtest

#include "game/debug/EventLog.h"

#include "core/common/Level.h"
#include "core/common/LevelSignal.h"
#include "core/economy/IWallet.h"
#include "game/flow/GameStatus.h"
#include "kit/ui/UIPanelName.h"
#include "engine/Exceptions.h"
#include "engine/platform/AnalyticsPackage.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/PublisherSdk.h"
#include "engine/time/Time.h"

namespace Quenvar::Game {

EventLog::EventLog(const std::string& file) : out_(file, std::ios::trunc), file_(file) {
  if (!out_) throw engine::SystemException("cannot write the events file " + file);
}

EventLog::~EventLog() {
  subscriptions_.Dispose();
  out_.flush();
}

void EventLog::Write(std::string_view channel, const nlohmann::json& value) {
  nlohmann::json line = {{"frame", engine::Time::frameCount()},
                         {"time", engine::Time::time()},
                         {"channel", channel},
                         {"value", value}};
  out_ << line.dump() << '\n';
}

void EventLog::AttachBus(Quenvar::SDK::ISignal& bus) {
  using namespace Quenvar::SDK;
  Record<LevelSignal>(bus, "LevelSignal", [](LevelSignal s) { return static_cast<int>(s); });
  Record<GameStatus>(bus, "GameStatus", [](GameStatus s) { return static_cast<int>(s); });
  Record<Quenvar::IDS::UIPanelName>(bus, "UIPanelName", [](Quenvar::IDS::UIPanelName n) { return static_cast<int>(n); });
  Record<Level>(bus, "Level", [](const Level& l) {
    return nlohmann::json{{"Number", l.Number}, {"RestartCount", l.RestartCount}, {"FailCount", l.FailCount},
                          {"IsBoss", l.IsBoss}, {"LoopCount", l.LoopCount}};
  });
}

}  // namespace Quenvar::Game

namespace Quenvar::Game {

void EventLog::AttachWallet(Quenvar::SDK::IWallet& wallet) {
  using Quenvar::SDK::WalletCurrency;
  bool replay = true;
  subscriptions_.Add(wallet.Observable().Subscribe([this, replay](Quenvar::SDK::IWallet* w) mutable {
    if (replay) {
      replay = false;
      return;
    }
    Write("Wallet", {{"Coin", w->Fortune(WalletCurrency::Coin)}, {"Ham", w->Fortune(WalletCurrency::Ham)}});
  }));
}

}  // namespace Quenvar::Game

namespace Quenvar::Game {

void EventLog::AttachPlatform() {
  subscriptions_.Add(engine::PublisherSdk::Api().Received().Subscribe([this](const engine::PublisherSdkCall& c) {
    // Starting the SDK is not an analytics report.
    if (c.kind == engine::PublisherSdkCall::Kind::Initialize) return;
    Write("Analytics", {{"call", engine::PublisherSdkCallName(c.kind)}, {"level", c.level}});
  }));
  subscriptions_.Add(engine::AnalyticsPackage::Received().Subscribe([this](const engine::AnalyticsPackageEvent& e) {
    if (e.kind == engine::AnalyticsPackageEvent::Kind::Progression)
      Write("Analytics", {{"call", "ProgressionEvent"}, {"status", static_cast<int>(e.status)}, {"names", e.names}});
    else
      Write("Analytics", {{"call", "DesignEvent"}, {"name", e.eventName}});
  }));
  subscriptions_.Add(engine::Haptics::Played().Subscribe(
      [this](engine::HapticPattern p) { Write("Haptic", engine::HapticPatternName(p)); }));
}

}  // namespace Quenvar::Game

#include "game/debug/EventLog.h"

#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstring>

#include "core/common/Level.h"
#include "core/common/LevelSignal.h"
#include "core/economy/IWallet.h"
#include "engine/Exceptions.h"
#include "engine/platform/AnalyticsPackage.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/PublisherSdk.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "game/flow/EndOfLevel.h"
#include "game/flow/GameStatus.h"
#include "game/hud/CameraZoomStepMessage.h"
#include "game/insects/InsectDestroyMessage.h"
#include "game/insects/Insects.h"
#include "game/levels/WorldData.h"
#include "game/progression/LevelProgressionMessage.h"
#include "game/spawning/SpawnLines.h"
#include "game/tutorial/TutorialEvent.h"
#include "game/tutorial/TutorialMessage.h"
#include "game/tutorial/TutorialNext.h"
#include "game/walls/DrawingPath.h"
#include "game/walls/HammerRefillController.h"
#include "kit/effects/CameraTargetPanMovement.h"
#include "kit/input/Path.h"
#include "kit/ui/Progression.h"
#include "kit/ui/UIItemExplosionCommand.h"
#include "kit/ui/UIPanelName.h"

namespace Quenvar::Game {

EventLog::EventLog(const std::string& file) : out_(file, std::ios::trunc), file_(file) {
  if (!out_) throw engine::SystemException("cannot write the events file " + file);
}

EventLog::~EventLog() {
  subscriptions_.Dispose();
  if (out_.is_open()) out_.flush();
}

void EventLog::Close() {
  subscriptions_.Dispose();
  if (!out_.is_open()) return;
  errno = 0;
  out_.flush();
  int error = errno;
  const bool written = !out_.fail();
  out_.close();
  if (!error) error = errno;
  if (!written || out_.fail() || writeError_ != 0)
    throw engine::SystemException("cannot write the events file " + file_ + ": " +
                                  std::strerror(writeError_ != 0 ? writeError_
                                                : error != 0     ? error
                                                                 : EIO));
}

void EventLog::Write(std::string_view channel, const nlohmann::json& value) {
  nlohmann::json line = {{"frame", engine::Time::frameCount()},
                         {"time", engine::Time::time()},
                         {"channel", channel},
                         {"value", value}};
  out_ << line.dump() << '\n';
  // The first failure's reason: later writes of a failed stream do nothing.
  if (out_.fail() && writeError_ == 0) writeError_ = errno != 0 ? errno : EIO;
}

namespace {

using nlohmann::json;

/// A float as the shortest decimal that reads back to it (0.1, not
/// 0.10000000149011612), so the file stays readable.
json Num(float f) {
  char buf[32];
  auto end = std::to_chars(buf, buf + sizeof buf, f).ptr;
  double d = f;
  std::from_chars(buf, end, d);
  return d;
}
json Point(engine::Vector3 p) { return json::array({Num(p.x), Num(p.y), Num(p.z)}); }
json Point(engine::Vector2 p) { return json::array({Num(p.x), Num(p.y)}); }
json Progress(const Quenvar::SDK::Progression& p) { return {{"Total", p.Total}, {"Current", p.Current}}; }
json Rgba(engine::Color c) { return json::array({Num(c.r), Num(c.g), Num(c.b), Num(c.a)}); }
template <class E>
json Enum(E e) {
  return static_cast<std::int32_t>(e);
}
/// Objects are named, assets by their file: null when there is none (or it is gone).
json NameOf(const engine::Component* c) { return c ? json(c->gameObject().name()) : json(nullptr); }
template <class T>
json NameOf(const engine::Handle<T>& h) {
  return NameOf(static_cast<const engine::Component*>(h.get()));
}
json PathOf(const engine::Asset* a) { return a ? json(a->assetPath()) : json(nullptr); }

}  // namespace

void EventLog::AttachBus(Quenvar::SDK::ISignal& bus) {
  using namespace Quenvar::SDK;
  using Quenvar::IDS::UIItemExplosionCommand;
  using Quenvar::IDS::UIPanelName;
  Record<LevelSignal>(bus, "LevelSignal", Enum<LevelSignal>);
  Record<GameStatus>(bus, "GameStatus", Enum<GameStatus>);
  Record<UIPanelName>(bus, "UIPanelName", Enum<UIPanelName>);
  Record<Level>(bus, "Level", [](const Level& l) {
    return json{{"Number", l.Number},
                {"RestartCount", l.RestartCount},
                {"FailCount", l.FailCount},
                {"IsBoss", l.IsBoss},
                {"LoopCount", l.LoopCount}};
  });
  Record<FlowMessage>(bus, "FlowMessage", Enum<FlowMessage>);
  Record<UIItemExplosionCommand>(bus, "UIItemExplosionCommand", [](const UIItemExplosionCommand& c) {
    return json{{"Type", Enum(c.Type)},
                {"maxQuantity", c.maxQuantity},
                {"startPosition", Point(c.startPosition)},
                {"customPosition", c.customPosition},
                {"durationMult", Num(c.durationMult)}};
  });

  // The world change.
  Record<WorldDataRef>(bus, "WorldData",
                       [](const WorldDataRef& w) { return w ? json(w->id) : json(nullptr); });
  Record<SpawnerSequenceRef>(bus, "SpawnerSequence",
                             [](const SpawnerSequenceRef& s) { return PathOf(s.get()); });
  Record<SpawnerInsectProfileRef>(bus, "SpawnerInsectProfile",
                                  [](const SpawnerInsectProfileRef& p) { return PathOf(p.get()); });
  Record<LoadingStep>(bus, "LoadingStep", Enum<LoadingStep>);
  Record<LoadingScreen>(bus, "LoadingScreen", Enum<LoadingScreen>);

  // Objects that publish themselves when set up.
  Record<engine::Handle<TargetPoint>>(bus, "TargetPoint", NameOf<TargetPoint>);
  Record<engine::Handle<InsectAIPathUpdateScheduler>>(bus, "InsectAIPathUpdateScheduler",
                                                      NameOf<InsectAIPathUpdateScheduler>);
  Record<engine::Handle<CameraTargetPanMovement>>(bus, "CameraTargetPanMovement",
                                                  NameOf<CameraTargetPanMovement>);

  // Play.
  Record<SpawnerInsectIdMessage>(bus, "SpawnerInsectIdMessage", [](const SpawnerInsectIdMessage& m) {
    return json{{"Entry",
                 {{"delay", Num(m.Entry.delay)},
                  {"typeId", Enum(m.Entry.typeId)},
                  {"spawnIndex", m.Entry.spawnIndex}}},
                {"IsLast", m.IsLast},
                {"Position", Point(m.Position)}};
  });
  Record<InsectDestroyMessage>(bus, "InsectDestroyMessage", [](const InsectDestroyMessage& m) {
    return json{{"position", Point(m.position)}, {"active", m.active}};
  });
  Record<LevelProgressionMessage>(bus, "LevelProgressionMessage", [](const LevelProgressionMessage& m) {
    return json{{"Progression", Progress(m.Progression)}, {"worldPosition", Point(m.worldPosition)}};
  });
  Record<CameraZoomStepMessage>(bus, "CameraZoomStepMessage", [](const CameraZoomStepMessage& m) {
    return json{{"Step", m.Step}};
  });
  // Published every frame while refilling: summarised to the quarter of the
  // way to the next unit, written when that changes.
  RecordChanges<HammerProgression>(bus, "HammerProgression", [](const HammerProgression& h) {
    Quenvar::SDK::Progression quarter = h.Value;
    if (quarter.Total > 0) quarter.Current = quarter.Current * 4 / quarter.Total * quarter.Total / 4;
    return json{{"Value", Progress(quarter)}};
  });
  // Published every frame the finger moves, while the last point follows it:
  // the path is summarised by its point count, and only changes are recorded.
  RecordChanges<DrawingPath>(bus, "DrawingPath", [](const DrawingPath& d) {
    json path =
        d.Path ? json{{"Count", d.Path->LastIndex() + 1}, {"Completed", d.Path->Completed()}} : json(nullptr);
    return json{{"Path", path}, {"Mult", Num(d.Mult)}, {"Cost", Num(d.Cost)}, {"Color", Rgba(d.Color)}};
  });

  // The tutorial.
  Record<TutorialMessage>(bus, "TutorialMessage", [](const TutorialMessage& m) {
    return json{{"key", Enum(m.key)}, {"message", m.message}, {"withButton", m.withButton}};
  });
  Record<TutorialNext>(bus, "TutorialNext", [](const TutorialNext& n) { return json{{"isNext", n.isNext}}; });
  Record<TutorialEvent>(bus, "TutorialEvent", [](const TutorialEvent& e) {
    return json{{"EventName", Enum(e.EventName)}, {"SenderTr", NameOf(e.SenderTr)}};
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
  subscriptions_.Add(
      engine::PublisherSdk::Api().Received().Subscribe([this](const engine::PublisherSdkCall& c) {
        // Starting the SDK is not an analytics report.
        if (c.kind == engine::PublisherSdkCall::Kind::Initialize) return;
        Write("Analytics", {{"call", engine::PublisherSdkCallName(c.kind)}, {"level", c.level}});
      }));
  subscriptions_.Add(
      engine::AnalyticsPackage::Received().Subscribe([this](const engine::AnalyticsPackageEvent& e) {
        if (e.kind == engine::AnalyticsPackageEvent::Kind::Progression)
          Write("Analytics",
                {{"call", "ProgressionEvent"}, {"status", static_cast<int>(e.status)}, {"names", e.names}});
        else
          Write("Analytics", {{"call", "DesignEvent"}, {"name", e.eventName}});
      }));
  subscriptions_.Add(engine::Haptics::Played().Subscribe(
      [this](engine::HapticPattern p) { Write("Haptic", engine::HapticPatternName(p)); }));
}

}  // namespace Quenvar::Game

#include <memory>
#include <string>
#include <vector>

#include "core/common/ObjectToObjectFactory.h"
#include "core/signal/Signal.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Template.h"
#include "engine/math/Random.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiTypes.h"
#include "kit/KitTypes.h"
#include "kit/audio/ISound.h"
#include "kit/ui/PivotAnimation.h"
#include "kit/ui/UIItemExplosion.h"
#include "kit/ui/UIItemExplosionManager.h"
#include "kit/ui/UIItemExplosionTypeDispatcher.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

using namespace Quenvar::SDK;
using engine::Vector3;
using Quenvar::IDS::SoundId;
using Quenvar::IDS::UIItemExplosionCommand;
using Quenvar::IDS::UIItemExplosionType;

namespace {

/// Records what the burst asks of the sound player.
class RecordingSound final : public Quenvar::Sdk::ISound {
 public:
  struct Call {
    SoundId id;
    float pitchDelta, probability;
  };
  void Play(SoundId) override {}
  void PlayPitch(SoundId, float, float) override {}
  void ResetPitch(SoundId, float) override {}
  void PlayPitchRandom(SoundId id, float pitchDelta, float probability) override {
    calls.push_back({id, pitchDelta, probability});
  }
  bool IsActive() const override { return true; }
  void IsActive(bool) override {}
  std::vector<Call> calls;
};

struct IconFiles {
  IconFiles() {
    dir.Write("project.json", R"({"scenes": [], "layers": {"Default": 0}})");
    dir.Write(
        "icon.json",
        R"({"type": "Template", "root": {"name": "icon", "components": [{"type": "PivotAnimation"}]}})");
    dir.Write("bare.json", R"({"type": "Template", "root": {"name": "bare"}})");
  }
  testsupport::TempDir dir;
};

class ItemExplosionTest : public IconFiles, public testsupport::EngineFixture {
 protected:
  ItemExplosionTest() : EngineFixture(dir.str()) {
    scene().container().BindInstance<Quenvar::SDK::ISignal>(bus);
    engine::RegisterEngineTypes(runtime().types());
    engine::ui::RegisterUiTypes(runtime().types());
    RegisterKitTypes(runtime().types());
    scene()
        .container()
        .BindSingle<BasicPool::ObjectToObjectFactory,
                    engine::inject::IFactory<engine::GameObject&, const engine::Template&>>();
    scene().container().BindInstance<Quenvar::Sdk::ISound>(sound);
    target = &scene().CreateObject("Target");
    target->transform().setPosition({500, 900, 0});
    engine::Random::InitState(1);
  }
  ~ItemExplosionTest() override { engine::Random::InitState(5489u); }

  UIItemExplosionManager::Config Row(UIItemExplosionType type, int quantity, float duration = 1,
                                     float pause = 0, SoundId soundId = SoundId::Coins) {
    UIItemExplosionManager::Config row;
    row.type = type;
    row.quantity = quantity;
    row.iconTemplate = runtime().assets().Load<engine::Template>("icon.json");
    row.defaultTarget = target;
    row.scale = {0.5f, 2.f};
    row.maxRadius = 10;
    row.duration = duration;
    row.soundId = soundId;
    row.pause = pause;
    return row;
  }
  UIItemExplosionManager& Make(std::vector<UIItemExplosionManager::Config> rows, Vector3 at = {100, 200, 5}) {
    auto& go = scene().CreateObject("Burst");
    go.transform().setPosition(at);
    auto& m = go.AddComponent<UIItemExplosionManager>();
    m.config = std::move(rows);
    scene().container().Inject(m);
    return m;
  }
  static std::vector<engine::GameObject*> Icons(UIItemExplosionManager& m, UIItemExplosionType type) {
    return static_cast<UIItemExplosion*>(m.Explosion(type))->Icons();
  }
  static PivotAnimation& Anim(engine::GameObject* icon) { return *icon->GetComponent<PivotAnimation>(); }
  static std::vector<int> Active(const std::vector<engine::GameObject*>& icons) {
    std::vector<int> out;
    for (std::size_t i = 0; i < icons.size(); ++i)
      if (icons[i]->activeSelf()) out.push_back(static_cast<int>(i));
    return out;
  }
  void Publish(UIItemExplosionCommand c) { bus.GetDispatcher<UIItemExplosionCommand>().Value(c); }
  /// Frames until the next landing sound, at most `limit`.
  int FramesToLanding(int limit = 400) {
    std::size_t before = sound.calls.size();
    for (int i = 1; i <= limit; ++i) {
      Frames(1);
      if (sound.calls.size() > before) return i;
    }
    return -1;
  }

  Signal bus;
  RecordingSound sound;
  engine::GameObject* target = nullptr;
};

UIItemExplosionCommand Count(int n) { return {UIItemExplosionType::Coins, n, {0, 0}, false, 1}; }

}  // namespace

TEST_F(ItemExplosionTest, PoolsAreBuiltHiddenUnderTheManagerAndTheEmptyCommandPlaysNothing) {
  auto& m = Make({Row(UIItemExplosionType::Coins, 4), Row(UIItemExplosionType::Star, 2)});
  auto coins = Icons(m, UIItemExplosionType::Coins);
  ASSERT_EQ(coins.size(), 4u);
  EXPECT_EQ(Icons(m, UIItemExplosionType::Star).size(), 2u);
  EXPECT_EQ(m.Explosion(UIItemExplosionType::CoinsEnd), nullptr);
  for (auto* icon : coins) {
    EXPECT_EQ(icon->transform().parent(), &m.transform());
    EXPECT_FALSE(icon->activeSelf());
  }
  // The channel's zero value reached the manager at subscription; publishing it again does nothing.
  Publish({});
  Frames(3);
  EXPECT_TRUE(Active(coins).empty());
}

TEST_F(ItemExplosionTest, BurstsTakeTheRingInTurnFromTheSecondIcon) {
  struct Case {
    std::vector<int> quantities;
    std::vector<int> lastActive;  // icons flying after the last burst
  };
  for (const Case& c :
       {Case{{3}, {1, 2, 3}}, Case{{3, 3}, {1, 2, 3, 4, 5, 6}}, Case{{0}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
        Case{{-2}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}}, Case{{9, 3}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}}}) {
    auto& m = Make({Row(UIItemExplosionType::Coins, 10, 5)});
    auto icons = Icons(m, UIItemExplosionType::Coins);
    for (int q : c.quantities) Publish(Count(q));
    Frames(2);
    EXPECT_EQ(Active(icons), c.lastActive) << "first quantity " << c.quantities[0];
    Publish({});  // else the next manager gets the last command at subscription
    engine::Destroy(m.gameObject());
    Frames(1);
  }
}

TEST_F(ItemExplosionTest, MoreThanThePoolWrapsWithinOneBurstAndEachPickRestartsTheIcon) {
  auto& m = Make({Row(UIItemExplosionType::Coins, 3)});
  Publish(Count(5));  // icons 1, 2, 0, 1, 2
  Frames(2);
  EXPECT_EQ(Active(Icons(m, UIItemExplosionType::Coins)), (std::vector<int>{0, 1, 2}));
  Frames(200);
  EXPECT_EQ(sound.calls.size(), 3u);  // a restarted flight lands once
}

TEST_F(ItemExplosionTest, FlightTimeFollowsTheMultiplierButTheScalePhaseDoesNot) {
  struct Case {
    float mult;
    int frames;  // 1 frame to start, 60 per second of flight, 1 to pass the end
  };
  for (const Case& c : {Case{0, 62}, Case{1, 62}, Case{2, 122}}) {
    auto& m = Make({Row(UIItemExplosionType::Coins, 2, 1)});
    Publish({UIItemExplosionType::Coins, 1, {0, 0}, false, c.mult});
    auto& anim = Anim(Icons(m, UIItemExplosionType::Coins)[1]);
    EXPECT_FLOAT_EQ(anim.Duration(), c.mult == 0 ? 1.f : c.mult);
    EXPECT_FLOAT_EQ(anim.ScaleDuration(), 0.25f);
    EXPECT_NEAR(FramesToLanding(), c.frames, 1) << "multiplier " << c.mult;
    Publish({});
    engine::Destroy(m.gameObject());
    Frames(1);
  }
}

TEST_F(ItemExplosionTest, AnIconFliesFromItsStartToTheTargetAndLandsHiddenWithTheSound) {
  auto& m = Make({Row(UIItemExplosionType::Coins, 2, 1)});
  Publish({UIItemExplosionType::Coins, 1, {40, 60}, true, 1});
  engine::GameObject* icon = Icons(m, UIItemExplosionType::Coins)[1];
  Frames(1);
  ASSERT_TRUE(icon->activeSelf());
  Vector3 p = icon->transform().position();
  EXPECT_FLOAT_EQ(p.x, 40);
  EXPECT_FLOAT_EQ(p.y, 60);
  EXPECT_FLOAT_EQ(p.z, 0);
  EXPECT_FLOAT_EQ(icon->transform().localScale().x, 0.5f);
  target->transform().setPosition({0, 0, 0});  // flights under way keep the end they were given
  Frames(30);
  EXPECT_TRUE(icon->activeSelf());
  ASSERT_EQ(FramesToLanding(), 31);  // 62 frames in all
  EXPECT_FALSE(icon->activeSelf());
  ASSERT_EQ(sound.calls.size(), 1u);
  EXPECT_EQ(sound.calls[0].id, SoundId::Coins);
  EXPECT_FLOAT_EQ(sound.calls[0].pitchDelta, 0.35f);
  EXPECT_FLOAT_EQ(sound.calls[0].probability, 0.66f);
  // At rest again after landing, back at the end pose it was snapped to.
  EXPECT_FALSE(Anim(icon).IsPlaying());
  EXPECT_FLOAT_EQ(Anim(icon).Duration(), 0);
  EXPECT_FLOAT_EQ(icon->transform().position().x, 500);
  EXPECT_FLOAT_EQ(icon->transform().position().y, 900);
}

TEST_F(ItemExplosionTest, StartsScatterAroundTheManagerOrShareTheCustomPointAndPivotsCircleTheOrigin) {
  auto& m = Make({Row(UIItemExplosionType::Coins, 8, 5)}, {100, 200, 5});
  auto icons = Icons(m, UIItemExplosionType::Coins);
  Publish(Count(0));
  bool anyApart = false;
  for (auto* icon : icons) {
    auto& a = Anim(icon);
    Vector3 s = a.StartPosition();
    EXPECT_LE(glm::length(engine::Vector2(s.x - 100, s.y - 200)), 10.f + 1e-3f);
    EXPECT_FLOAT_EQ(s.z, 5);
    anyApart = anyApart || s != Anim(icons[0]).StartPosition();
    EXPECT_LE(glm::length(a.PivotPosition()), 100.f + 1e-3f);  // 10 × radius around (0, 0, 0)
    EXPECT_FLOAT_EQ(a.PivotPosition().z, 0);
    EXPECT_EQ(a.EndPosition(), Vector3(500, 900, 0));
    EXPECT_FLOAT_EQ(a.PivotScale().x, 6);
  }
  EXPECT_TRUE(anyApart);

  Publish({UIItemExplosionType::Coins, 0, {7, 8}, true, 1});
  for (auto* icon : icons) EXPECT_EQ(Anim(icon).StartPosition(), Vector3(7, 8, 0));
}

TEST_F(ItemExplosionTest, OnACanvasTheCustomScreenPointIsTakenToCanvasUnits) {
  // The default 540 × 960 screen against the 1080 × 1920 reference: a canvas unit is half a pixel.
  auto& canvasGo = scene().CreateObject("Canvas", nullptr, true);
  canvasGo.AddComponent<engine::ui::Canvas>().Fit();
  auto& go = scene().CreateObject("Burst", &canvasGo.transform(), true);
  auto& m = go.AddComponent<UIItemExplosionManager>();
  m.config = {Row(UIItemExplosionType::Coins, 3, 5)};
  scene().container().Inject(m);
  Publish({UIItemExplosionType::Coins, 3, {270, 100}, true, 0});
  for (auto* icon : Icons(m, UIItemExplosionType::Coins))
    EXPECT_EQ(Anim(icon).StartPosition(), Vector3(540, 200, 0));
}

TEST_F(ItemExplosionTest, PausesDelayEachIconWithinTheirShareOfTheDuration) {
  auto& m = Make({Row(UIItemExplosionType::Coins, 6, 2, 0.5f)});
  auto icons = Icons(m, UIItemExplosionType::Coins);
  Publish(Count(0));
  float longest = 0;
  engine::GameObject* late = nullptr;
  for (auto* icon : icons) {
    float p = Anim(icon).Pause();
    EXPECT_GE(p, 0);
    EXPECT_LE(p, 1);  // pause × duration
    EXPECT_FLOAT_EQ(Anim(icon).ScaleDuration(), (2 - p) * 0.25f);
    if (p > longest) longest = p, late = icon;
  }
  ASSERT_GT(longest, 0.2f);
  Frames(static_cast<int>(longest * 60) - 2);
  EXPECT_FALSE(late->activeSelf());  // still waiting for its start timer
  Frames(4);
  ASSERT_TRUE(late->activeSelf());
  Vector3 start = Anim(late).StartPosition();
  Frames(static_cast<int>(longest * 60) - 4);  // held at the start by the animation's own pause
  EXPECT_EQ(late->transform().position(), start);
}

TEST_F(ItemExplosionTest, ASilentRowPlaysNoSoundAndUnknownTypesAreIgnored) {
  auto& m = Make({Row(UIItemExplosionType::Star, 2, 0.2f, 0, SoundId::None)});
  Publish({UIItemExplosionType::Star, 2, {0, 0}, false, 1});
  Publish(Count(2));  // no row for Coins
  Publish({UIItemExplosionType::Star, 0, {0, 0}, false, 1});
  Frames(60);
  EXPECT_TRUE(sound.calls.empty());
  EXPECT_TRUE(Active(Icons(m, UIItemExplosionType::Star)).empty());
  EXPECT_FALSE(logs.empty());
}

TEST_F(ItemExplosionTest, DebugPlaysItsTypeWithoutTheBus) {
  auto& m = Make({Row(UIItemExplosionType::Coins, 3), Row(UIItemExplosionType::None, 2)});
  m.debugType = UIItemExplosionType::None;  // the bus would drop it
  m.Debug();
  Frames(2);
  EXPECT_EQ(Active(Icons(m, UIItemExplosionType::None)), (std::vector<int>{0, 1}));
  EXPECT_TRUE(Active(Icons(m, UIItemExplosionType::Coins)).empty());
}

TEST_F(ItemExplosionTest, DisablingHidesIconsButPendingStartsStillShowThem) {
  auto& m = Make({Row(UIItemExplosionType::Coins, 4, 2, 0.5f)});
  auto icons = Icons(m, UIItemExplosionType::Coins);
  Publish(Count(0));
  Frames(1);
  m.setEnabled(false);
  EXPECT_TRUE(Active(icons).empty());
  Frames(70);  // every start timer (at most 1 s) has fired
  EXPECT_EQ(Active(icons).size(), 4u);
}

TEST_F(ItemExplosionTest, ALaterBurstsActionServesTheEarlierBurstsLandings) {
  auto loud = Row(UIItemExplosionType::Coins, 4, 1);
  auto& m = Make({loud});
  Publish(Count(1));
  Frames(30);
  // A silent second burst of the same pool: the first icon's landing is silent too.
  auto* explosion = m.Explosion(UIItemExplosionType::Coins);
  bool ranNew = false;
  explosion->Play(Count(1), 0, 0, 5, {1, 1}, {0, 0, 0}, {1, 1, 0}, [&] { ranNew = true; });
  Frames(40);
  EXPECT_TRUE(ranNew);
  EXPECT_TRUE(sound.calls.empty());
}

TEST_F(ItemExplosionTest, DestroyingTheManagerMidBurstLeavesPendingTimersHarmless) {
  auto& m = Make({Row(UIItemExplosionType::Coins, 5, 1, 1)});
  Publish(Count(0));
  Frames(5);
  engine::Destroy(m.gameObject());
  Frames(120);
  EXPECT_TRUE(sound.calls.empty());
}

TEST_F(ItemExplosionTest, BadConfigurationsFailTheInjection) {
  EXPECT_THROW(Make({}), engine::InvalidOperationException);
  auto bare = Row(UIItemExplosionType::Coins, 2);
  bare.iconTemplate = runtime().assets().Load<engine::Template>("bare.json");
  EXPECT_THROW(Make({bare}), engine::InvalidOperationException);
  auto none = Row(UIItemExplosionType::Coins, 2);
  none.iconTemplate = {};
  EXPECT_THROW(Make({none}), engine::NullReferenceException);
}

TEST_F(ItemExplosionTest, TheManagerAndTheDispatcherLoadTheirFieldsFromData) {
  dir.Write("burst.json", R"({"type": "Template", "root": {"name": "Burst", "components": [
    {"type": "UIItemExplosionManager", "debugType": 4, "config": [
      {"type": 4, "quantity": 2, "template": "icon.json", "defaultTarget": "Burst/Goal", "scale": [1, 3],
       "maxRadius": 6, "duration": 0.5, "soundId": 100, "pause": 0.2}]},
    {"type": "Button"},
    {"type": "UIItemExplosionTypeDispatcher",
     "message": {"Type": 2, "maxQuantity": 5, "startPosition": [1, 2], "customPosition": true, "durationMult": 3}}],
    "children": [{"name": "Goal"}]}})");
  auto t = runtime().assets().Load<engine::Template>("burst.json");
  auto& root = scene().container().InstantiateTemplate(*t);
  auto& m = *root.GetComponent<UIItemExplosionManager>();
  ASSERT_EQ(m.config.size(), 1u);
  const auto& row = m.config[0];
  EXPECT_EQ(row.type, UIItemExplosionType::Star);
  EXPECT_EQ(row.quantity, 2);
  EXPECT_EQ(row.defaultTarget.get(), &root.transform().Find("Goal")->gameObject());
  EXPECT_EQ(row.scale, engine::Vector2(1, 3));
  EXPECT_FLOAT_EQ(row.maxRadius, 6);
  EXPECT_FLOAT_EQ(row.duration, 0.5f);
  EXPECT_EQ(row.soundId, SoundId::Coins);
  EXPECT_FLOAT_EQ(row.pause, 0.2f);
  EXPECT_EQ(m.debugType, UIItemExplosionType::Star);
  EXPECT_EQ(Icons(m, UIItemExplosionType::Star).size(), 2u);
  auto& d = *root.GetComponent<UIItemExplosionTypeDispatcher>();
  EXPECT_EQ(d.message, (UIItemExplosionCommand{UIItemExplosionType::CoinsEnd, 5, {1, 2}, true, 3}));
}

TEST(UIItemExplosionCommand, SimpleLaunchesEveryIconFromAroundTheManagerAtTheConfiguredPace) {
  EXPECT_EQ(UIItemExplosionCommand::Simple(UIItemExplosionType::CoinsEnd),
            (UIItemExplosionCommand{UIItemExplosionType::CoinsEnd, 0, {0, 0}, false, 1}));
  EXPECT_EQ(UIItemExplosionCommand{},
            (UIItemExplosionCommand{UIItemExplosionType::None, 0, {0, 0}, false, 0}));
}

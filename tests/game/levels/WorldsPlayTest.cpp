// Every world of the shipped list is won by a player who draws well at the
// upgrades a player has bought by then, and lost by one who draws nothing;
// no insect dies of its own path.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "BuildSettings.h"
#include "core/common/Level.h"
#include "core/economy/IWallet.h"
#include "core/storage/IDocumentDB.h"
#include "engine/nav/PathAgent.h"
#include "engine/nav/PathFinder.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/queries/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/insects/InsectDestroyMessage.h"
#include "game/insects/Zones.h"
#include "game/levels/Levels.h"
#include "game/levels/WorldData.h"
#include "game/life/Life.h"
#include "game/progression/InsectKillRewardState.h"
#include "game/spawning/InsectTypeId.h"
#include "game/walls/DrawingZone.h"
#include "kit/ui/UIItemExplosionCommand.h"
#include "support/PlaySession.h"
#include "support/TempDir.h"

using namespace Quenvar::Game;

namespace {

/// The upgrades a player who has won the worlds before is assumed to have
/// bought when it starts a world (docs/worlds.md shows the sums).
const testsupport::Upgrades kPlan[] = {
    // hammer, life, force
    {0, 0, 0},  // world 1
    {0, 0, 1},  {1, 0, 1}, {1, 1, 2}, {2, 1, 2}, {2, 2, 3}, {3, 2, 3}, {3, 3, 4}, {4, 3, 4},
    {4, 4, 5},  {5, 4, 5}, {5, 5, 6},  // world 12, the last of the list
    {6, 5, 6},  {6, 6, 7}, {7, 6, 7}, {7, 7, 8},  // the loop
};

/// The world files of the shipped list: `levels`, then `levelsLoop`.
struct WorldList {
  std::vector<std::string> levels, loop;
  WorldList() {
    std::ifstream in(std::string(build_settings::kAssetsDir) + "/worlds/worlds.json");
    nlohmann::json list = nlohmann::json::parse(in);
    levels = list["levels"].get<std::vector<std::string>>();
    loop = list["levelsLoop"].get<std::vector<std::string>>();
  }
  /// The world file that world number `n` (1-based) plays.
  std::string For(int n) const {
    auto i = static_cast<std::size_t>(n - 1);
    if (i < levels.size() || loop.empty()) return levels[i % levels.size()];
    return loop[(i - levels.size()) % loop.size()];
  }
  int count() const { return static_cast<int>(levels.size() + loop.size()); }
};

nlohmann::json ReadAsset(const std::string& file) {
  std::ifstream in(std::string(build_settings::kAssetsDir) + "/" + file);
  return nlohmann::json::parse(in);
}

/// The insects of world `n`'s schedule: its entries that are not `Empty`.
int ScheduledInsects(int n) {
  const nlohmann::json schedule =
      ReadAsset(ReadAsset(WorldList().For(n))["spawnerSequence"].get<std::string>());
  int insects = 0;
  for (const auto& e : schedule["entries"])
    insects += e["typeId"].get<int>() != static_cast<int>(InsectTypeId::Empty);
  return insects;
}

/// Coins per kill on world `n`, from the shipped reward curve (truncated, as the game pays).
int CoinsPerKill(int n) {
  const nlohmann::json reward = ReadAsset("settings/settings.json")["reward"];
  return static_cast<int>(reward["initial"].get<double>() *
                          std::pow(reward["coefficient"].get<double>(), n - 1));
}

class WorldPlay : public ::testing::TestWithParam<int> {
 protected:
  int World() const { return GetParam(); }
  /// A game of world `World()` at its planned upgrades, over a folder of its own.
  testsupport::PlaySession& Start(const std::string& folder) {
    const std::string data = dir.str() + "/" + folder;
    std::filesystem::create_directories(data);
    testsupport::StoreProgress(data, World(), kPlan[World() - 1]);
    play.reset();
    play = std::make_unique<testsupport::PlaySession>(data);
    return *play;
  }
  std::string Loaded() {
    const WorldDataRef& w = play->Bus().GetDispatcher<WorldDataRef>().Value();
    return w ? w->assetPath() : std::string();
  }

  WorldList list;
  testsupport::TempDir dir;
  std::unique_ptr<testsupport::PlaySession> play;
};

TEST_P(WorldPlay, IsWonByAPlayerWhoDrawsWellAndCollectingLoadsTheNextWorld) {
  if (World() > list.count()) GTEST_SKIP() << "the list has " << list.count() << " worlds";
  testsupport::PlaySession& p = Start("win");
  ASSERT_EQ(p.Status(), GameStatus::Running);
  EXPECT_EQ(Loaded(), list.For(World()));
  EXPECT_EQ(p.Bus().GetDispatcher<Quenvar::SDK::Level>().Value().Number, World());

  int deaths = 0;
  engine::rx::Disposable watch = p.Bus().GetObservable<InsectDestroyMessage>().Subscribe(
      [&deaths](const InsectDestroyMessage& m) { deaths += m.active; });
  p.player->think = [](testsupport::Player& pl) { testsupport::DrawWell(pl); };
  p.RunUntilTheLevelEnds(240);
  ASSERT_EQ(p.Status(), GameStatus::Win) << p.Kills() << " of " << p.Progress().Total << " killed";

  // The whole win: every insect of the schedule died once, and the payout is
  // exactly the kills at the level's coins per kill.
  const int insects = ScheduledInsects(World());
  EXPECT_EQ(p.Progress().Total, insects);
  EXPECT_EQ(deaths, insects);
  EXPECT_EQ(p.Kills(), insects);
  auto& wallet = p.game->Get<Quenvar::SDK::IWallet>();
  const int coins = wallet.Fortune(Quenvar::SDK::WalletCurrency::Coin);
  const int payout = p.game->Get<InsectKillRewardState>().CoinsRewardAmount();
  EXPECT_EQ(payout, insects * CoinsPerKill(World()));

  // COLLECT pays it; the next world of the list follows, and the number
  // shown, the stored number and the world loaded agree.
  p.player->think = nullptr;
  p.player->Wait(60);
  p.player->Tap(testsupport::PlaySession::kPlay);
  p.RunSeconds(3.5);
  EXPECT_EQ(wallet.Fortune(Quenvar::SDK::WalletCurrency::Coin), coins + payout);
  EXPECT_EQ(p.Bus().GetDispatcher<Quenvar::SDK::Level>().Value().Number, World() + 1);
  EXPECT_EQ(p.game->Get<Quenvar::SDK::Quenvar::SDK::Storage::IDocumentDB>().Get<std::int32_t>(
                LevelSignalController::kWorldKey, 0),
            World() + 1);
  EXPECT_EQ(Loaded(), list.For(World() + 1));
  EXPECT_EQ(deaths, insects) << "nothing died after the win";
  watch.Dispose();
}

TEST_P(WorldPlay, IsLostByAPlayerWhoDrawsNothingAndAfterTheFailNothingMovesDiesOrPays) {
  if (World() > list.count()) GTEST_SKIP() << "the list has " << list.count() << " worlds";
  testsupport::PlaySession& p = Start("none");
  int bursts = 0;
  engine::rx::Disposable watch = p.Bus().GetObservable<Quenvar::IDS::UIItemExplosionCommand>().Subscribe(
      [&bursts](const Quenvar::IDS::UIItemExplosionCommand& c) {
        bursts += c.Type != Quenvar::IDS::UIItemExplosionType::None;
      });
  p.RunUntilTheLevelEnds(240);
  ASSERT_EQ(p.Status(), GameStatus::Fail);
  EXPECT_LT(p.Kills(), p.Progress().Total);

  // Game time stands still on the Fail panel: the insects left stand where
  // they are, and none dies, counts or sends coins flying.
  const int kills = p.Kills(), burstsAtTheEnd = bursts;
  std::vector<std::pair<Quenvar::Game::InsectManager*, engine::Vector3>> standing;
  for (auto* m : p.player->Insects()) standing.emplace_back(m, m->transform().position());
  ASSERT_FALSE(standing.empty());
  p.RunSeconds(5);
  EXPECT_EQ(p.Status(), GameStatus::Fail);
  EXPECT_EQ(p.Kills(), kills);
  EXPECT_EQ(bursts, burstsAtTheEnd);
  ASSERT_EQ(p.player->Insects().size(), standing.size());
  for (auto [m, at] : standing) EXPECT_EQ(m->transform().position(), at);
  watch.Dispose();
}

TEST_P(WorldPlay, KillsNobodyWhenNothingIsDrawnAndEveryInsectFindsItsWay) {
  if (World() > list.count()) GTEST_SKIP() << "the list has " << list.count() << " worlds";
  testsupport::PlaySession& p = Start("still");
  ASSERT_EQ(p.Status(), GameStatus::Running);
  // Without the nest and the life border the level runs on, so every insect
  // released in the time walks its whole path.
  for (engine::GameObject* go : p.game->rt->ActiveScene().AllObjectsInHierarchyOrder())
    if (go->GetComponent<TargetReachDispatcher>() || go->GetComponent<LifeBorderTrigger>())
      go->SetActive(false);
  std::vector<engine::Vector3> deaths;
  engine::rx::Disposable watch =
      p.Bus().GetObservable<InsectDestroyMessage>().Subscribe([&deaths](const InsectDestroyMessage& m) {
        if (m.active) deaths.push_back(m.position);
      });
  p.RunSeconds(90);
  EXPECT_EQ(p.Status(), GameStatus::Running);
  for (const engine::Vector3& d : deaths) ADD_FAILURE() << "an insect died at (" << d.x << ", " << d.y << ")";
  // A gap too narrow for an insect would leave it stuck short of the nest.
  for (auto* m : p.player->Insects()) {
    const engine::Vector3 at = m->transform().position();
    if (m->agent().hasPath()) {
      EXPECT_EQ(m->agent().pathStatus(), engine::PathStatus::Complete)
          << "an insect of radius " << m->agent().radius() << " stuck at (" << at.x << ", " << at.y << ")";
    }
  }
  watch.Dispose();
}

TEST_P(WorldPlay, KeepsItsObstaclesFencesAndHolesInsideTheFieldThePathGraphCovers) {
  if (World() > list.count()) GTEST_SKIP() << "the list has " << list.count() << " worlds";
  testsupport::PlaySession& p = Start("field");
  // The field: the drawing grounds together.
  engine::Vector2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
  std::vector<engine::GameObject*> things;
  for (engine::GameObject* go : p.game->rt->ActiveScene().AllObjectsInHierarchyOrder()) {
    if (go->GetComponent<DrawingZone>()) {
      const auto& box = *go->GetComponent<engine::BoxCollider>();
      for (float sx : {-0.5f, 0.5f})
        for (float sy : {-0.5f, 0.5f}) {
          engine::Vector3 w = go->transform().TransformPoint(
              box.center + engine::Vector3(sx * box.size.x, sy * box.size.y, 0));
          lo = glm::min(lo, engine::Vector2(w.x, w.y));
          hi = glm::max(hi, engine::Vector2(w.x, w.y));
        }
    }
    if (go->GetComponent<ObstacleKill>() || go->GetComponent<HiddeObstacle>() ||
        go->GetComponent<DeadZoneDispatcher>())
      things.push_back(go);
  }
  ASSERT_FALSE(things.empty());
  constexpr float kEps = 1e-3f;
  for (engine::GameObject* go : things) {
    const engine::Bounds b = go->GetComponent<engine::Collider2D>()->bounds();
    EXPECT_TRUE(b.min().x >= lo.x - kEps && b.min().y >= lo.y - kEps && b.max().x <= hi.x + kEps &&
                b.max().y <= hi.y + kEps)
        << go->name() << " reaches (" << b.min().x << ", " << b.min().y << ")–(" << b.max().x << ", "
        << b.max().y << ") out of the field (" << lo.x << ", " << lo.y << ")–(" << hi.x << ", " << hi.y
        << ")";
  }
  // Paths stay on the field too, so an obstacle that ends at its edge closes the way there.
  const engine::GridGraphSettings& graph = engine::PathFinder::Active()->settings();
  EXPECT_NEAR(graph.center.x - graph.size.x / 2, lo.x, kEps);
  EXPECT_NEAR(graph.center.x + graph.size.x / 2, hi.x, kEps);
  EXPECT_NEAR(graph.center.y - graph.size.y / 2, lo.y, kEps);
  EXPECT_NEAR(graph.center.y + graph.size.y / 2, hi.y, kEps);
}

INSTANTIATE_TEST_SUITE_P(Worlds, WorldPlay, ::testing::Range(1, static_cast<int>(std::size(kPlan)) + 1),
                         [](const ::testing::TestParamInfo<int>& i) { return "World" + std::to_string(i.param); });

TEST(WorldPlan, EveryWorldsUpgradesArePaidForByWinningTheWorldsBeforeIt) {
  const std::string assets = build_settings::kAssetsDir;
  auto read = [&assets](const std::string& file) {
    std::ifstream in(assets + "/" + file);
    return nlohmann::json::parse(in);
  };
  const nlohmann::json settings = read("settings/settings.json");
  std::map<int, nlohmann::json> tracks;
  for (const auto& row : settings["IdleLevelConfig"]) tracks[row["id"].get<int>()] = row["cost"];
  // Truncated per level, as the game prices each purchase.
  auto priceTo = [&tracks](int id, int level) {
    long total = 0;
    for (int k = 0; k < level; ++k)
      total += static_cast<long>(tracks[id]["initial"].get<double>() * std::pow(tracks[id]["coefficient"].get<double>(), k));
    return total;
  };
  const double initial = settings["reward"]["initial"], coefficient = settings["reward"]["coefficient"];
  WorldList list;
  long paid = 0;
  for (int n = 1; n <= list.count(); ++n) {
    SCOPED_TRACE("world " + std::to_string(n));
    const testsupport::Upgrades& u = kPlan[n - 1];
    EXPECT_LE(priceTo(1, u.hammer) + priceTo(2, u.life) + priceTo(3, u.force), paid);
    int kills = 0;
    const nlohmann::json schedule = read(read(list.For(n))["spawnerSequence"].get<std::string>());
    for (const auto& e : schedule["entries"]) kills += e["typeId"].get<int>() != static_cast<int>(InsectTypeId::Empty);
    paid += kills * static_cast<long>(initial * std::pow(coefficient, n - 1));
  }
}

TEST(WorldList, HoldsTwelveWorldsThenAtLeastFourPlayedInTurn) {
  WorldList list;
  EXPECT_GE(list.levels.size(), 12u);
  EXPECT_GE(list.loop.size(), 4u);
  EXPECT_LE(static_cast<std::size_t>(list.count()), std::size(kPlan)) << "plan the upgrades of every world";
  // After the last world of the list the loop takes over, and cycles.
  const int last = static_cast<int>(list.levels.size());
  if (!list.loop.empty()) {
    EXPECT_EQ(list.For(last + 1), list.loop.front());
    EXPECT_EQ(list.For(last + static_cast<int>(list.loop.size()) + 1), list.loop.front());
  }
}

}  // namespace

// Coin bursts in the real game scene, met through play: a kill made by a
// wall sends coins from where the insect died to the battle's coin counter,
// COLLECT sends the end coins to the Win panel's, and landings are heard.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/signal/ISignal.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioDevice.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "game/flow/GameStatus.h"
#include "game/insects/InsectDestroyMessage.h"
#include "kit/audio/IPlayerSetting.h"
#include "kit/audio/PlayerSettingName.h"
#include "kit/audio/SoundSettings.h"
#include "kit/ui/PivotAnimation.h"
#include "kit/ui/UIItemExplosion.h"
#include "kit/ui/UIItemExplosionManager.h"
#include "support/PlaySession.h"
#include "support/Player.h"
#include "support/TempDir.h"

using namespace Quenvar::Game;
using Quenvar::IDS::SoundId;
using Quenvar::IDS::UIItemExplosionType;
using Quenvar::SDK::PivotAnimation;
using Quenvar::SDK::UIItemExplosion;
using Quenvar::SDK::UIItemExplosionManager;

namespace {

class GameSceneBurstPlay : public ::testing::Test {
 protected:
  GameSceneBurstPlay() {
    play = std::make_unique<testsupport::PlaySession>(dir.str() + "/data");
    // Headless, the mixer plays on a silent device that keeps every play.
    auto device = std::make_unique<engine::audio::SilentAudioDevice>(true);
    plays = device.get();
    audio = std::make_unique<engine::audio::Audio>(*play->game->rt, std::move(device));
    scene = play->game->scene;
  }
  ~GameSceneBurstPlay() override {
    audio.reset();  // before its runtime
    play.reset();
  }

  engine::GameObject& Object(const std::string& path) {
    engine::GameObject* go = scene->Find(path);
    if (!go) throw std::runtime_error("no " + path + " in the game scene");
    return *go;
  }
  std::vector<engine::GameObject*> Icons(UIItemExplosionType type) {
    auto* m = Object("Canvas/RewardBursts").GetComponent<UIItemExplosionManager>();
    return static_cast<UIItemExplosion*>(m->Explosion(type))->Icons();
  }
  float PixelsPerUnit() { return Object("Canvas").GetComponent<engine::ui::Canvas>()->scaleFactor(); }
  static bool Visible(engine::GameObject& go) {
    return go.activeInHierarchy() && engine::ui::CanvasGroup::EffectiveAlpha(go) > 0.5f;
  }
  /// The coin sound as the scene's sound settings configure it.
  const Quenvar::Sdk::SoundSettings::Sound& CoinSound() {
    for (const auto& s : play->game->Get<Quenvar::Sdk::SoundSettings>().Sounds())
      if (s.id == SoundId::Coins) return s;
    throw std::runtime_error("no coin sound in the sound settings");
  }

  /// What one burst's icons did, frame by frame, until all have landed.
  struct Flight {
    int launched = 0, landed = 0;
    /// Plays heard on frames where an icon landed, and on other frames.
    int playsAtLandings = 0, playsElsewhere = 0;
    /// Frames an icon flew while the target counter was not visible.
    int framesTargetHidden = 0;
    /// The largest miss of an icon's first shown place, as `startMiss` measures it.
    float worstStart = 0;
    /// The largest distance, in canvas units, of an icon's last shown place from the counter.
    float worstLanding = 0;
    bool endsAtTarget = true;
  };
  /// Follows the icons of `type` that are waiting or flying now, for at most `limit` frames.
  /// `startMiss` measures how far from its due start an icon is first shown, given that place in screen
  /// pixels.
  Flight Follow(UIItemExplosionType type, engine::GameObject& target,
                const std::function<float(engine::Vector2)>& startMiss, int limit = 180) {
    Flight f;
    const float s = PixelsPerUnit();
    const std::vector<engine::GameObject*> all = Icons(type);
    std::vector<engine::GameObject*> icons;
    for (engine::GameObject* icon : all)
      if (icon->GetComponent<PivotAnimation>()->Duration() > 0) icons.push_back(icon);  // given a flight
    f.launched = static_cast<int>(icons.size());
    std::vector<bool> shown(icons.size(), false), landed(icons.size(), false);
    std::vector<engine::Vector3> last(icons.size());
    std::vector<bool> wasActive(all.size());
    for (int frame = 0; frame < limit && f.landed < f.launched; ++frame) {
      const std::size_t heard = plays->played().size();
      for (std::size_t i = 0; i < all.size(); ++i) wasActive[i] = all[i]->activeSelf();
      play->game->rt->RunFrame();
      const int newPlays = static_cast<int>(plays->played().size() - heard);
      // Any icon of the type landing may sound, a later burst's too.
      bool landedNow = false, flying = false;
      for (std::size_t i = 0; i < all.size(); ++i)
        landedNow = landedNow || (wasActive[i] && !all[i]->activeSelf());
      for (std::size_t i = 0; i < icons.size(); ++i) {
        if (landed[i]) continue;
        engine::GameObject& icon = *icons[i];
        if (icon.activeSelf()) {
          engine::Vector3 p = icon.transform().position();
          if (!shown[i]) {
            shown[i] = true;
            engine::Vector2 screen{p.x * s, p.y * s};
            f.worstStart = std::max(f.worstStart, startMiss(screen));
          }
          auto* a = icon.GetComponent<PivotAnimation>();
          f.endsAtTarget =
              f.endsAtTarget && glm::length(a->EndPosition() - target.transform().position()) < 1e-3f;
          last[i] = p;
          flying = true;
        } else if (shown[i]) {
          landed[i] = true;
          ++f.landed;
          f.worstLanding = std::max(f.worstLanding, glm::length(last[i] - target.transform().position()));
        }
      }
      if (flying && !Visible(target)) ++f.framesTargetHidden;
      (landedNow ? f.playsAtLandings : f.playsElsewhere) += newPlays;
    }
    return f;
  }

  testsupport::TempDir dir;
  std::unique_ptr<testsupport::PlaySession> play;
  std::unique_ptr<engine::audio::Audio> audio;
  engine::audio::SilentAudioDevice* plays = nullptr;
  engine::Scene* scene = nullptr;
};

}  // namespace

TEST_F(GameSceneBurstPlay, AKillSendsThreeCoinsFromItsScreenPointToTheBattleCounterAndTheirLandingIsHeard) {
  // The Sound choice is kept and shown, but switches no sound.
  play->game->Get<Quenvar::Game::IPlayerSetting>().Set(Quenvar::IDS::PlayerSettingName::Sound, false);
  // The kills of the first frame that has any (one wall may carry two insects in at once).
  std::vector<engine::Vector2> killedAt;
  auto sub = play->Bus().GetObservable<InsectDestroyMessage>().Subscribe([&](const InsectDestroyMessage& m) {
    if (!m.active) return;
    engine::Vector3 p = engine::Camera::main()->WorldToScreenPoint(m.position);
    killedAt.emplace_back(p.x, p.y);
  });
  play->player->think = [](testsupport::Player& p) { testsupport::DrawWell(p); };
  for (int f = 0; f < 60 * 45 && killedAt.empty(); ++f) play->game->rt->RunFrame();
  sub.Dispose();
  play->player->think = nullptr;
  ASSERT_FALSE(killedAt.empty()) << "no insect was killed";
  ASSERT_EQ(play->Status(), GameStatus::Running);
  EXPECT_TRUE(plays->played().empty()) << "nothing sounds before a coin lands";

  engine::GameObject& counter = Object("Canvas/BattlePanel/Body/Reward");
  Flight f = Follow(UIItemExplosionType::Coins, counter, [&](engine::Vector2 p) {
    float nearest = 1e9f;
    for (engine::Vector2 k : killedAt) nearest = std::min(nearest, glm::length(p - k));
    return nearest;
  });
  const int coins = 3 * static_cast<int>(killedAt.size());
  EXPECT_EQ(f.launched, coins);
  EXPECT_EQ(f.landed, coins);
  // Shown first on the insect's place on screen: pixels, though the canvas counts 1080 × 1920.
  EXPECT_LT(f.worstStart, 1.f) << "an icon started " << f.worstStart << " px from the kill";
  EXPECT_TRUE(f.endsAtTarget);
  EXPECT_LT(f.worstLanding, 120.f);  // within a frame's flight of the counter
  EXPECT_EQ(f.framesTargetHidden, 0);
  // About two landings in three are heard, and only landings.
  EXPECT_GE(f.playsAtLandings, 1);
  EXPECT_EQ(f.playsElsewhere, 0);
  const auto& coin = CoinSound();
  for (const auto& heard : plays->played()) {
    EXPECT_EQ(heard.clip.get(), coin.clip.shared().get());
    EXPECT_FLOAT_EQ(heard.volume, coin.volume);
    EXPECT_GE(heard.pitch, coin.pitch + 0.175f - 1e-4f);
    EXPECT_LE(heard.pitch, coin.pitch + 0.35f + 1e-4f);
  }
}

TEST_F(GameSceneBurstPlay, CollectSendsTheEndCoinsToTheWinPanelCounterBeforeTheMainPanelReturns) {
  play->player->think = [](testsupport::Player& p) { testsupport::DrawWell(p); };
  play->RunUntilTheLevelEnds(90);
  ASSERT_EQ(play->Status(), GameStatus::Win);
  play->player->think = nullptr;
  play->RunSeconds(2);  // the last kill's coins are home and the Win panel is up
  engine::GameObject& counter = Object("Canvas/WinPanel/Body/Coins");
  ASSERT_TRUE(Visible(counter));
  plays->ClearPlayed();

  play->player->Tap(testsupport::PlaySession::kPlay);  // COLLECT
  auto launched = [&] {
    for (engine::GameObject* icon : Icons(UIItemExplosionType::CoinsEnd))
      if (icon->GetComponent<PivotAnimation>()->Duration() > 0) return true;
    return false;
  };
  for (int f = 0; f < 60 && !launched(); ++f) play->game->rt->RunFrame();
  ASSERT_TRUE(launched()) << "COLLECT sent no coins";
  const engine::Vector3 from = Object("Canvas/RewardBursts").transform().position();
  const float s = PixelsPerUnit();
  Flight f = Follow(UIItemExplosionType::CoinsEnd, counter,
                    [&](engine::Vector2 p) { return glm::length(p / s - engine::Vector2(from.x, from.y)); });
  EXPECT_EQ(f.launched, static_cast<int>(Icons(UIItemExplosionType::CoinsEnd).size()));
  EXPECT_EQ(f.landed, f.launched);
  EXPECT_LE(f.worstStart, 160.f + 1e-3f) << "an icon started outside the row's scatter around the burst";
  EXPECT_TRUE(f.endsAtTarget);
  EXPECT_LT(f.worstLanding, 120.f);
  EXPECT_EQ(f.framesTargetHidden, 0) << "the Win panel's counter left while coins flew to it";
  EXPECT_GE(f.playsAtLandings, f.launched / 3);
  EXPECT_EQ(f.playsElsewhere, 0);
  // All home while the Win panel still shows; the Main panel follows.
  EXPECT_TRUE(Visible(counter));
  play->RunSeconds(1.5);
  EXPECT_FALSE(Visible(counter));
  EXPECT_TRUE(Visible(Object("Canvas/MainPanel/Body")));
}

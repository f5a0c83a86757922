#pragma once
// What the novice's tests share: the shipped worth of a world and a game
// with a novice at the controls.
#include <cmath>
#include <cstdint>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "BuildSettings.h"
#include "core/common/Level.h"
#include "core/economy/IWallet.h"
#include "game/spawning/InsectTypeId.h"
#include "kit/ui/UIPanelName.h"
#include "support/NovicePlayer.h"
#include "support/PlaySession.h"

namespace novicetest {

inline nlohmann::json ReadAsset(const std::string& file) {
  std::ifstream in(std::string(build_settings::kAssetsDir) + "/" + file);
  return nlohmann::json::parse(in);
}

/// What the shipped files say a world of the list is worth: its insects and its coins per kill.
struct WorldWorth {
  int insects = 0, coinsPerKill = 0;
  int payout() const { return insects * coinsPerKill; }
};
inline WorldWorth WorthOf(int number) {
  const nlohmann::json list = ReadAsset("worlds/worlds.json");
  const std::string file = list["levels"][static_cast<std::size_t>(number - 1)];
  WorldWorth w;
  const nlohmann::json schedule = ReadAsset(ReadAsset(file)["spawnerSequence"].get<std::string>());
  for (const auto& e : schedule["entries"])
    w.insects += e["typeId"].get<int>() != static_cast<int>(::Quenvar::Game::InsectTypeId::Empty);
  const nlohmann::json reward = ReadAsset("settings/settings.json")["reward"];
  w.coinsPerKill = static_cast<int>(reward["initial"].get<double>() *
                                    std::pow(reward["coefficient"].get<double>(), number - 1));
  return w;
}

/// The game over a folder, with a novice of the given seed at the controls.
struct NoviceGame {
  NoviceGame(const std::string& data, std::uint32_t seed, testsupport::Tutorial tutorial)
      : play(data, tutorial), novice(*play.game->rt, *play.player, seed) {}
  int Coins() {
    return play.game->Get<::Quenvar::SDK::IWallet>().Fortune(::Quenvar::SDK::WalletCurrency::Coin);
  }
  ::Quenvar::IDS::UIPanelName Panel() {
    return play.Bus().GetDispatcher<::Quenvar::IDS::UIPanelName>().Value();
  }
  int World() { return play.Bus().GetDispatcher<::Quenvar::SDK::Level>().Value().Number; }
  /// Steps frames until `done`, at most `limit` seconds; false when it never came.
  template <class F>
  bool RunUntil(F done, double limit) {
    for (int f = 0; f < limit * 60; ++f) {
      if (done()) return true;
      play.game->rt->RunFrame();
    }
    return done();
  }

  testsupport::PlaySession play;
  testsupport::NovicePlayer novice;  // leaves before the session
};

}  // namespace novicetest

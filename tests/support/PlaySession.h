#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "core/common/QvTime.h"
#include "core/signal/ISignal.h"
#include "game/flow/GameStatus.h"
#include "game/progression/LevelProgressionMessage.h"
#include "support/GameScene.h"
#include "support/Player.h"

namespace testsupport {

/// The game as the runner starts it, over a player-data folder, with a
/// `Player` on the input path who presses Play half a second in. With
/// `Tutorial::AsStored` the folder's tutorial step runs and nobody presses
/// Play: on a fresh folder the tutorial starts the level by itself.
class PlaySession {
 public:
  /// The Main panel's start button; COLLECT on the Win panel sits there too.
  static constexpr engine::Vector2 kPlay{270, 210};

  explicit PlaySession(const std::string& dataDir, Tutorial tutorial = Tutorial::Completed) {
    std::filesystem::create_directories(dataDir);
    game = std::make_unique<GameScene>(dataDir, true, nullptr, true, tutorial);
    player = std::make_unique<Player>(*game->rt);
    game->rt->AddSystem(*player);
    if (tutorial == Tutorial::AsStored) return;
    player->Wait(30);
    player->Tap(kPlay);
    RunSeconds(1);
  }
  ~PlaySession() {
    game->rt->RemoveSystem(*player);
    ::Quenvar::Sdk::QvTime::scale = 1;  // the status controller sets it
  }
  PlaySession(const PlaySession&) = delete;
  PlaySession& operator=(const PlaySession&) = delete;

  void RunSeconds(double s) { game->rt->RunFrames(static_cast<int>(s * 60)); }
  /// Runs until the level ends or `limit` seconds pass.
  void RunUntilTheLevelEnds(double limit) {
    for (int f = 0; f < limit * 60 && Status() == ::Quenvar::Game::GameStatus::Running; ++f) game->rt->RunFrame();
  }
  ::Quenvar::SDK::ISignal& Bus() { return game->Get<::Quenvar::SDK::ISignal>(); }
  ::Quenvar::Game::GameStatus Status() { return Bus().GetDispatcher<::Quenvar::Game::GameStatus>().Value(); }
  ::Quenvar::SDK::Progression Progress() {
    return Bus().GetDispatcher<::Quenvar::Game::LevelProgressionMessage>().Value().Progression;
  }
  int Kills() { return Progress().Current; }

  std::unique_ptr<GameScene> game;
  std::unique_ptr<Player> player;  // leaves before the runtime
};

}  // namespace testsupport

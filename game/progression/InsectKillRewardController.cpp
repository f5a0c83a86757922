#include "game/progression/InsectKillRewardController.h"

#include "engine/scene/AddTo.h"

namespace Quenvar {

using ::Quenvar::Game::GameStatus;
using ::Quenvar::Game::LevelProgressionMessage;

void InsectKillRewardController::Construct(::Quenvar::SDK::ISignal& signal,
                                           ::Quenvar::SDK::IScreenSpaceConversion& screenSpaceConversion,
                                           ::Quenvar::Game::Settings& settings,
                                           ::Quenvar::Game::InsectKillRewardState& insectKillRewardState) {
  _screenSpaceConversion = &screenSpaceConversion;
  _reward = settings.reward;
  _insectKillRewardState = &insectKillRewardState;
  _uiExplosion = &signal.GetDispatcher<::Quenvar::IDS::UIItemExplosionCommand>();
  _levelDispatcher = &signal.GetDispatcher<::Quenvar::SDK::Level>();
  engine::AddTo(signal.GetObservable<LevelProgressionMessage>()
                    .Where([](const LevelProgressionMessage& m) {
                      return m.Progression.Total > 0 && m.Progression.Current > 0;
                    })
                    .Subscribe([this](const LevelProgressionMessage& m) { RxReward(m); }),
                *this);
  engine::AddTo(signal.GetObservable<GameStatus>()
                    .Where([](GameStatus s) { return s == GameStatus::Running; })
                    .Subscribe([this](GameStatus s) { RxStart(s); }),
                *this);
}

void InsectKillRewardController::RxStart(GameStatus) {
  _insectKillRewardState->Reset();
  std::int32_t number = _levelDispatcher->Value().Number;
  _insectKillRewardState->CoinPerReward(::Quenvar::Game::TruncateToInt32(_reward.GetVal(number - 1)));
}

void InsectKillRewardController::RxReward(const LevelProgressionMessage& message) {
  engine::Vector2 p = _screenSpaceConversion->WorldSpaceToScreenSpace(message.worldPosition);
  _insectKillRewardState->Inc();
  _uiExplosion->Value({::Quenvar::IDS::UIItemExplosionType::Coins, 3, p, true, 0});
}

}  // namespace Quenvar

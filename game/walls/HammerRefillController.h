#pragma once
#include <cstdint>
#include <vector>

#include "core/economy/IWallet.h"
#include "core/signal/ISignal.h"
#include "engine/assets/FieldVisitor.h"
#include "engine/scene/Component.h"
#include "game/flow/GameStatus.h"
#include "engine/rx/Disposable.h"
#include "engine/scene/Handle.h"
#include "kit/audio/IVibration.h"
#include "kit/ui/Progression.h"

namespace engine {
class FeedbackPlayer;
class GameObject;
}  // namespace engine

namespace Quenvar::Game {

class IdleLevel;
class IdleLevelGroup;
class Settings;

/// Progress toward the next refilled unit of wall material, in hundredths.
struct HammerProgression {
  ::Quenvar::SDK::Progression Value;
  HammerProgression() = default;
  explicit HammerProgression(::Quenvar::SDK::Progression value) : Value(value) {}
};

/// Gives the level's wall material at each start and refills it while the
/// level runs, in whole units, pausing after every spending.
class HammerRefillController : public engine::Component {
 public:
  float pauseRefill = 1;

  void Visit(engine::FieldVisitor& v) override { engine::Field(v, "pauseRefill", pauseRefill); }
  void Construct(::Quenvar::SDK::ISignal& signal, ::Quenvar::SDK::IWallet& wallet, IdleLevelGroup& levels,
                 Settings& settings);
  void RxGameStatusChange(GameStatus status);
  void Update() override;

 private:
  ::Quenvar::SDK::IWallet* _wallet = nullptr;
  GameStatus _gameStatus = GameStatus::Waiting;
  float _accumulation = 0;
  ::Quenvar::SDK::ISignalDispatcher<HammerProgression>* _hammerProgressionDispatcher = nullptr;
  IdleLevel* _idleLevel = nullptr;
  float _refillPerSec = 0;
  std::int32_t _hammerStartAmount = 0;
  std::int32_t _hammerAmount = 0;
  float _pauseRefill = 0;
};

/// The HUD message shown whenever the wall material is found at 0 or below
/// during a level, with a feedback sequence and a failure haptic.
class UIOutOfMovesMessage : public engine::Component {
 public:
  engine::Handle<engine::GameObject> target;

  void Visit(engine::FieldVisitor& v) override { engine::Field(v, "target", target); }
  void Construct(::Quenvar::SDK::ISignal& signal, ::Quenvar::SDK::IWallet& wallet, ::Quenvar::SDK::IVibration& vibration);
  void RxStart(GameStatus status);
  void RxFinish(GameStatus status);
  void RxMessage(::Quenvar::SDK::IWallet& wallet);
  void OnDestroy() override { _dispo.Dispose(); }

 private:
  ::Quenvar::SDK::IWallet* _wallet = nullptr;
  engine::rx::Disposable _dispo;
  engine::FeedbackPlayer* _player = nullptr;
  ::Quenvar::SDK::IVibration* _vibration = nullptr;
};

/// Hands the refill progress to every progress renderer on its object and
/// its children that were active when it was injected.
class UIHammerProgressionRenderer : public engine::Component {
 public:
  void Construct(::Quenvar::SDK::ISignal& signal);
  void RxSync(const HammerProgression& progression);

 private:
  std::vector<::Quenvar::SDK::IProgressionRenderer*> _uiProgressionRenderers;
};

}  // namespace Quenvar::Game

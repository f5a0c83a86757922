/*
 * Keeps the Ham balance topped up during a level and shows its state on the HUD. The controller
 * sets the start amount when the status turns Running, then compares the balance frame by frame to
 * notice spending, and after a pause adds whole units from a fractional accumulator. The
 * accumulator's progress goes out as HammerProgression messages, which the progression renderer
 * passes on. The out-of-moves message watches the wallet itself and has no link to the controller.
 */
#include "game/walls/HammerRefillController.h"

#include <cmath>

#include "core/common/QvTime.h"
#include "engine/Exceptions.h"
#include "engine/scene/AddTo.h"
#include "engine/feedback/FeedbackPlayer.h"
#include "engine/scene/GameObject.h"
#include "game/bootstrap/Settings.h"
#include "game/progression/IdleLevel.h"
#include "game/progression/IdleMath.h"

namespace Quenvar::Game {

using ::Quenvar::SDK::WalletCurrency;

void HammerRefillController::Construct(::Quenvar::SDK::ISignal& signal, ::Quenvar::SDK::IWallet& wallet,
                                       IdleLevelGroup& levels, Settings& settings) {
  _hammerStartAmount = settings.hammerStartAmount;
  _idleLevel = levels.Get(IdleLevelId::Hammer);
  if (!_idleLevel) throw engine::InvalidOperationException("the upgrade settings have no Hammer track (id 1)");
  _wallet = &wallet;
  _gameStatus = GameStatus::Waiting;
  _accumulation = 0;
  _pauseRefill = 0;
  _hammerProgressionDispatcher = &signal.GetDispatcher<HammerProgression>();
  engine::AddTo(signal.GetObservable<GameStatus>().Subscribe([this](GameStatus s) { RxGameStatusChange(s); }), *this);
}

void HammerRefillController::RxGameStatusChange(GameStatus status) {
  _gameStatus = status;
  if (status != GameStatus::Running) return;
  _wallet->Set(WalletCurrency::Ham, _hammerStartAmount);
  _refillPerSec = _idleLevel->Value();
  // Zero keeps the new start amount from looking like spending: with 30 remembered from the last
  // level and a start of 20, the next Update would otherwise begin a pause.
  _hammerAmount = 0;
}

void HammerRefillController::Update() {
  if (_gameStatus != GameStatus::Running) return;
  std::int32_t a = _wallet->Fortune(WalletCurrency::Ham);
  if (a < _hammerAmount) _pauseRefill = pauseRefill;  // spent since the last frame
  _hammerAmount = a;
  float dt = ::Quenvar::Sdk::QvTime::deltaTime();
  // Goes on falling below zero between pauses; the next spending overwrites it.
  _pauseRefill -= dt;
  if (_pauseRefill > 0) return;
  _accumulation += dt * _refillPerSec;
  // Sent before whole units are taken off, so the frame that refills can report 100 or more: an
  // accumulation of 1.25 gives 125.
  _hammerProgressionDispatcher->Value(
      HammerProgression({100, TruncateToInt32(_accumulation * 100.f)}));
  std::int32_t n = TruncateToInt32(std::floor(_accumulation));
  if (n >= 1) {
    // Keeps the fraction for later frames: 2.25 adds 2 units and leaves 0.25.
    _accumulation -= static_cast<float>(n);
    _wallet->Add(WalletCurrency::Ham, n);
  }
}

void UIOutOfMovesMessage::Construct(::Quenvar::SDK::ISignal& signal, ::Quenvar::SDK::IWallet& wallet,
                                    ::Quenvar::SDK::IVibration& vibration) {
  _vibration = &vibration;
  _player = GetComponent<engine::FeedbackPlayer>();
  _wallet = &wallet;
  // The three-frame delay starts the watch after the controller has written the start amount, in
  // whatever order the two subscribed to the status.
  engine::AddTo(signal.GetObservable<GameStatus>()
                    .Where([](GameStatus s) { return s == GameStatus::Running; })
                    .DelayFrame(3)
                    .Subscribe([this](GameStatus s) { RxStart(s); }),
                *this);
  engine::AddTo(signal.GetObservable<GameStatus>()
                    .Where([](GameStatus s) { return s == GameStatus::Fail; })
                    .Subscribe([this](GameStatus s) { RxFinish(s); }),
                *this);
}

void UIOutOfMovesMessage::RxStart(GameStatus) {
  // Ends the watch of an earlier start, so repeated Running statuses leave one subscription rather
  // than several messages per wallet change.
  _dispo.Dispose();
  _dispo = _wallet->Observable()
               .Where([](::Quenvar::SDK::IWallet* w) { return w->Fortune(WalletCurrency::Ham) <= 0; })
               .Subscribe([this](::Quenvar::SDK::IWallet* w) { RxMessage(*w); });
  engine::AddTo(_dispo, *this);
}

void UIOutOfMovesMessage::RxFinish(GameStatus) {
  _dispo.Dispose();
  _dispo = engine::rx::Disposable();
  if (auto* t = target.get()) t->SetActive(false);
}

void UIOutOfMovesMessage::RxMessage(::Quenvar::SDK::IWallet&) {
  if (auto* t = target.get()) t->SetActive(true);
  // The feedback is optional: without a FeedbackPlayer on the object, the message and the
  // vibration still go out.
  if (_player) _player->PlayFeedbacks();
  _vibration->PresetFailureButton();
}

void UIHammerProgressionRenderer::Construct(::Quenvar::SDK::ISignal& signal) {
  _uiProgressionRenderers = gameObject().GetComponentsInChildren<::Quenvar::SDK::IProgressionRenderer>(false);
  engine::AddTo(signal.GetObservable<HammerProgression>().Subscribe([this](const HammerProgression& p) { RxSync(p); }),
                *this);
}

void UIHammerProgressionRenderer::RxSync(const HammerProgression& progression) {
  for (auto* r : _uiProgressionRenderers) r->SetProgression(progression.Value);
}

}  // namespace Quenvar::Game

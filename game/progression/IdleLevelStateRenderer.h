#pragma once
#include <string>

#include "core/economy/IWallet.h"
#include "core/signal/ISignal.h"
#include "engine/assets/FieldVisitor.h"
#include "engine/scene/Component.h"
#include "engine/ui/Text.h"
#include "game/progression/IdleLevel.h"
#include "kit/ui/NumberFormat.h"
#include "kit/ui/UIBetterButton.h"

namespace Quenvar::Game {

/// Shows one track's value in its own text.
class IdleLevelStateRenderer : public engine::Component {
 public:
  using RequiredComponents = engine::Requires<engine::ui::Text>;
  IdleLevelId id = IdleLevelId::None;
  ::Quenvar::SDK::NumberFormatType numberFormatType = ::Quenvar::SDK::NumberFormatType::Simple;

  void Visit(engine::FieldVisitor& v) override {
    engine::Field(v, "id", id);
    engine::Field(v, "numberFormatType", numberFormatType);
  }
  void Construct(::Quenvar::SDK::ISignal& signal, IdleLevelGroup& group);

 private:
  void RxSync(IdleLevel& level);
  engine::ui::Text* _text = nullptr;
};

/// Buys the next level of one track with coins; looks disabled while the
/// price is not affordable.
class IdleLevelUpgradeButton : public engine::Component {
 public:
  using RequiredComponents = engine::Requires<::Quenvar::SDK::UIBetterButton>;
  engine::Handle<engine::ui::Text> price;
  IdleLevelId id = IdleLevelId::None;

  void Visit(engine::FieldVisitor& v) override {
    engine::Field(v, "price", price);
    engine::Field(v, "id", id);
  }
  void Construct(::Quenvar::SDK::IWallet& wallet, IdleLevelGroup& group);
  void OnClick();
  bool IsAffordable() const { return _isActive; }

 private:
  void RxSync();
  IdleLevel* _idleLevel = nullptr;
  ::Quenvar::SDK::IWallet* _wallet = nullptr;
  bool _isActive = false;
  ::Quenvar::SDK::UIBetterButton* _betterButton = nullptr;
  std::string _priceText;  // reused: a wallet change that keeps the price makes no string
};

/// The bottom bar's badge: shown while some upgrade is affordable.
class UIBottomBarNotification : public engine::Component {
 public:
  void Construct(::Quenvar::SDK::IWallet& wallet, IdleLevelGroup& group);

 private:
  IdleLevelGroup* _idleLevelGroup = nullptr;
};

}  // namespace Quenvar::Game

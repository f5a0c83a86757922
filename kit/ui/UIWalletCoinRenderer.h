#pragma once
#include <cstdint>
#include <string>

#include "core/economy/IWallet.h"
#include "engine/assets/FieldVisitor.h"
#include "engine/scene/Component.h"

namespace engine::ui {
class Text;
}

namespace Quenvar::SDK {

/// A balance text on its object's `Text`: counts from the balance it showed
/// to each new one over `delay` seconds of the engine clock. While its
/// object is inactive it ignores the wallet and catches up when enabled.
class UIWalletCoinRenderer : public engine::Component {
 public:
  using RequiredComponents = engine::Requires<engine::ui::Text>;
  /// The inline sprite shown beside the number; negative: none.
  std::int32_t spriteIndex = -1;
  /// The sprite before the number instead of after it.
  bool left = false;
  WalletCurrency currency = WalletCurrency::Coin;
  /// The number as `CurrencyFormat::BigNumber` ("1.50k") instead of in full.
  bool compact = false;
  /// Seconds of counting toward a new balance.
  float delay = 0;

  void Visit(engine::FieldVisitor& v) override {
    engine::Field(v, "spriteIndex", spriteIndex, -1, 1000);
    engine::Field(v, "left", left);
    engine::Field(v, "currency", currency);
    engine::Field(v, "compact", compact);
    engine::Field(v, "delay", delay, 0.f, 3600.f);
  }
  /// Takes the Text on its object (InvalidOperationException without one)
  /// and follows the wallet until destroyed.
  void Construct(IWallet& wallet);
  void OnEnable() override { UpdateBalance(); }

  /// The text shown for an amount.
  std::string TextOf(std::int32_t value) const;

 private:
  void UpdateBalance();

  engine::ui::Text* _amount = nullptr;
  std::int32_t _currentFortune = 0;
  IWallet* _wallet = nullptr;
};

}  // namespace Quenvar::SDK

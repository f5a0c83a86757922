#pragma once
#include "core/economy/IWallet.h"
#include "engine/assets/AssetRef.h"
#include "engine/assets/FieldVisitor.h"
#include "engine/render/Sprite.h"
#include "kit/ui/UIButton.h"
#include "kit/ui/boosters/IBoosterState.h"

namespace engine::ui {
class Image;
}

namespace Quenvar::Game {

/// The booster's button: announces a use at each click (through UIButton's
/// delay and state), usable or not. Its image shows the sprite it had at
/// injection while the booster is usable (some held, or the wallet covers
/// the price) and `lockedSprite` otherwise.
class BoosterUseDispatcher : public ::Quenvar::SDK::UIButton {
 public:
  using RequiredComponents = engine::Requires<engine::ui::Image>;
  ::Quenvar::IDS::BoosterName name = ::Quenvar::IDS::BoosterName::None;
  engine::AssetRef<engine::Sprite> lockedSprite;

  void Visit(engine::FieldVisitor& v) override {
    UIButton::Visit(v);
    engine::Field(v, "name", name);
    engine::Field(v, "lockedSprite", lockedSprite);
  }
  /// Takes the Image on its object (InvalidOperationException without one)
  /// and follows the wallet and the booster until destroyed.
  void Construct(IBoosterState& state, ::Quenvar::SDK::IWallet& wallet);

  bool IsUsable() const { return _isActive; }

 protected:
  void OnClick() override;

 private:
  void RxRecord(const BoosterData& data);

  ::Quenvar::SDK::IWallet* _wallet = nullptr;
  engine::AssetRef<engine::Sprite> _activeSprite;
  bool _isActive = false;
  IBoosterState* _state = nullptr;
  BoosterData _currentData;
  engine::ui::Image* _image = nullptr;
};

}  // namespace Quenvar::Game

#pragma once
#include "core/economy/IWallet.h"
#include "engine/assets/FieldVisitor.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"
#include "kit/ui/boosters/IBoosterState.h"

namespace engine::ui {
class Text;
}

namespace Quenvar::Game {

/// The text on its object: the held amount of the booster named on its
/// object or a parent, or while none is held "<price> <sprite index=0>".
class BoosterPriceRenderer : public engine::Component {
 public:
  using RequiredComponents = engine::Requires<engine::ui::Text>;
  /// Editor data; not read.
  engine::Handle<engine::ui::Image> tvImage;

  void Visit(engine::FieldVisitor& v) override { engine::Field(v, "tvImage", tvImage); }
  /// Takes the Text (InvalidOperationException without one) and the booster
  /// name (NullReferenceException without one), and follows the booster
  /// and the wallet until destroyed.
  void Construct(IBoosterState& boosterState, ::Quenvar::SDK::IWallet& wallet);

 private:
  void Render();

  engine::ui::Text* _text = nullptr;
  ::Quenvar::SDK::IWallet* _wallet = nullptr;
  IBoosterState* _boosterState = nullptr;
  IBoosterNameAccess* _name = nullptr;
};

}  // namespace Quenvar::Game

#pragma once
#include "core/economy/IWallet.h"
#include "core/signal/ISignal.h"
#include "engine/assets/FieldVisitor.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace Quenvar::Game {

/// Takes the out-of-material message down again: `UIOutOfMovesMessage`
/// hides it only at a failure, so this hides `target` whenever the wallet
/// holds wall material again (a refill) and at every start of a level.
class UIOutOfMovesMessageDismiss : public engine::Component {
 public:
  /// The object that shows the message, the same as `UIOutOfMovesMessage::target`.
  engine::Handle<engine::GameObject> target;

  void Visit(engine::FieldVisitor& v) override { engine::Field(v, "target", target); }
  /// Watches the wallet and the status until its object is destroyed.
  void Construct(::Quenvar::SDK::ISignal& signal, ::Quenvar::SDK::IWallet& wallet);

 private:
  void Hide();
};

}  // namespace Quenvar::Game

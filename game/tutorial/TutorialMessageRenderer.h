#pragma once
#include "core/signal/ISignal.h"
#include "engine/assets/FieldVisitor.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "game/tutorial/TutorialMessage.h"

namespace Quenvar::SDK {
class TextTapping;
}

namespace Quenvar::Game {

/// One message slot: its object is active exactly while the current
/// `TutorialMessage` has a text and this slot's key, so a new message
/// replaces the old one in its slot and hides every other slot.
class TutorialMessageRenderer : public engine::Component {
 public:
  TutorialMessageKey key = TutorialMessageKey::None;
  /// The slot's typewriter text.
  engine::Handle<::Quenvar::SDK::TextTapping> textTapping;
  /// The slot's continue-button object.
  engine::Handle<engine::GameObject> button;

  void Visit(engine::FieldVisitor& v) override;
  /// Subscribes, until destroyed, to the message channel (its current value at once).
  void Construct(::Quenvar::SDK::ISignal& signal);
  /// Shows or hides the slot; when shown, the button follows `withButton`
  /// and the text restarts its reveal with `message`. A hidden slot keeps
  /// its last text and button.
  void RxSync(const TutorialMessage& tutorialMessage);
};

}  // namespace Quenvar::Game

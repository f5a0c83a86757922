#pragma once
#include <vector>

#include "core/signal/ISignal.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "kit/ui/UIBetterButton.h"

namespace Quenvar::SDK {

class UIPanelNameContainer;

/// Lets the UIBetterButton on its object act once per showing of its panel:
/// the first click after the panel shows runs the other click handlers of
/// its object (dispatchers with `bindClickDisable` set), in order; further
/// clicks, and clicks while it is hidden, do nothing until the panel is
/// hidden and shown again. The panel is
/// the nearest `UIPanelNameContainer` at or above the object, followed by
/// the `UIPanelName` published on the bus.
class UIBetterButtonOncePerShow : public engine::Component {
 public:
  using RequiredComponents = engine::Requires<UIBetterButton>;

  /// Takes the button and the other handlers, finds the panel (throws
  /// SystemException "UIPanelNameContainer not found" without one), binds
  /// the click and follows the panel's showings until destroyed.
  void Construct(ISignal& signal);
  /// Whether the next click acts.
  bool IsArmed() const { return _armed; }

 private:
  void OnButtonClick();

  UIPanelNameContainer* _panel = nullptr;
  struct Handler {
    IUIBetterButtonClickHandler* handler;
    engine::Handle<engine::Component> component;  // skips a handler destroyed since
  };
  std::vector<Handler> _handlers;
  bool _shown = false;
  bool _armed = false;
};

}  // namespace Quenvar::SDK

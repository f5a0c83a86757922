#pragma once
#include <memory>
#include <vector>

#include "core/signal/ISignal.h"
#include "engine/rx/Disposable.h"
#include "engine/scene/Component.h"
#include "kit/ui/IUIPanelChild.h"
#include "kit/ui/UIPanelNameContainer.h"

namespace Quenvar::SDK {

/// Shows its panel while the published panel name is in the panel's list,
/// playing the show and hide transitions of the children below it.
class UIPanelVisibility : public engine::Component {
 public:
  void Construct(ISignal& signal);

  UIPanelNameContainer& PanelNameContainer();
  bool IsShown() const { return _isActive; }
  /// Every panel of the scene (inactive ones included) shown at once when it
  /// lists any of this panel's names, hidden otherwise; no transitions.
  void Show();
  /// Every panel of the scene hidden at once.
  void Hide();

 private:
  void RxVisible(bool visible);
  void SetAtOnce(bool visible);

  UIPanelNameContainer* _panelNameContainer = nullptr;
  bool _isActive = false;
  std::vector<IUIPanelChild*> _children;
  // Shared with the one destroy callback that ends it, so each hide swaps the
  // timer here instead of adding to the object's destroy list.
  std::shared_ptr<engine::rx::Disposable> _pendingHide = std::make_shared<engine::rx::Disposable>();
};

}  // namespace Quenvar::SDK

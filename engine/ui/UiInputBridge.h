#pragma once
#include "engine/input/IPointerOverUI.h"
#include "engine/rx/Disposable.h"

namespace engine {
class InputSystem;
}

namespace engine::ui {

/// Feeds the input system's presses and releases to the UI event system and
/// answers the input system's over-UI test from the UI.
class UiInputBridge final : public IPointerOverUI {
 public:
  explicit UiInputBridge(InputSystem& input);
  ~UiInputBridge() override;
  UiInputBridge(const UiInputBridge&) = delete;
  UiInputBridge& operator=(const UiInputBridge&) = delete;

  bool IsPointerOverUI(Vector2 screen) const override;

 private:
  InputSystem& input_;
  rx::CompositeDisposable subscriptions_;
};

}  // namespace engine::ui

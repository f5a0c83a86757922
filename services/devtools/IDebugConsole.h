#pragma once
#include <functional>
#include <string>

#include "engine/math/Math.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
namespace engine::ui {
class Button;
}  // namespace engine::ui

namespace Quenvar::SDK {

/// The developers' on-screen panel of buttons, shown only on allowed devices.
/// `RegisterDevice` and `ForceActive` may come before `Register`;
/// `AddButton` needs the panel. Main thread only.
class IDebugConsole {
 public:
  virtual ~IDebugConsole() = default;
  /// Offers one identifier of the allow list: an exact, case-sensitive match
  /// with this device's identifier activates the console. A mismatch changes
  /// nothing, so any one match among several offers keeps it active.
  virtual void RegisterDevice(const std::string& deviceId) = 0;
  /// Adds one button under the panel's button list, after those added before;
  /// `action` runs on each click. The colour's alpha is ignored: every
  /// console button is drawn half transparent.
  virtual void AddButton(const std::string& label, std::function<void()> action, engine::Color color) = 0;
  /// Shows or hides the console whatever the allow list says.
  virtual void ForceActive(bool act) = 0;
  /// Attaches the panel, once per run. The open/close button flips
  /// `openContent` on each click; the root follows the console's state.
  virtual void Register(engine::GameObject& rootContent, engine::GameObject& openContent,
                        engine::ui::Button& openCloseButton, engine::GameObject& buttonTemplate,
                        engine::Transform& buttonInjectTarget) = 0;
};

}  // namespace Quenvar::SDK

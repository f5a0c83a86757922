#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Button.h"
#include "services/devtools/IDebugConsole.h"

namespace Quenvar::SDK {

/// The debug console service: inactive until an offered identifier matches
/// the device's or `ForceActive(true)`; the panel follows from `Register` on.
class DebugConsole final : public IDebugConsole {
 public:
  /// The device's identifier as the platform reports it (see DeviceUniqueIdentifier).
  DebugConsole();
  /// A console for a device of the given identifier (tests, tools). An empty
  /// identifier means the device's is unknown: no offer matches it.
  explicit DebugConsole(std::string deviceUniqueIdentifier);

  void RegisterDevice(const std::string& deviceId) override;
  /// Throws InvalidOperationException before `Register`: no template is known.
  void AddButton(const std::string& label, std::function<void()> action, engine::Color color) override;
  void ForceActive(bool act) override;
  void Register(engine::GameObject& rootContent, engine::GameObject& openContent,
                engine::ui::Button& openCloseButton, engine::GameObject& buttonTemplate,
                engine::Transform& buttonInjectTarget) override;

  bool IsActive() const { return _isActive; }
  const std::string& DeviceUniqueIdentifier() const { return _deviceId; }

 private:
  std::string _deviceId;
  engine::Handle<engine::GameObject> _rootContent;
  engine::Handle<engine::GameObject> _openContent;
  engine::Handle<engine::ui::Button> _openCloseButton;
  engine::Handle<engine::GameObject> _buttonTemplate;
  engine::Handle<engine::Transform> _buttonInjectTarget;
  bool _isActive = false;
};

/// The identifiers of an allow list written as one text, separated by ';'
/// (a CMake list), in their order; spaces around each and empty entries are
/// dropped.
std::vector<std::string> DeviceIdList(std::string_view text);

}  // namespace Quenvar::SDK

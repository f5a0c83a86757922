#include "services/devtools/DebugConsole.h"

#include <utility>

#include "engine/Exceptions.h"
#include "engine/inject/Container.h"
#include "engine/log/Log.h"
#include "engine/scene/AddTo.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/devtools/DeviceUniqueIdentifier.h"

namespace Quenvar::SDK {

std::vector<std::string> DeviceIdList(std::string_view text) {
  std::vector<std::string> ids;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find(';', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view id = text.substr(start, end - start);
    while (!id.empty() && (id.front() == ' ' || id.front() == '\t')) id.remove_prefix(1);
    while (!id.empty() && (id.back() == ' ' || id.back() == '\t')) id.remove_suffix(1);
    if (!id.empty()) ids.emplace_back(id);
    start = end + 1;
  }
  return ids;
}

DebugConsole::DebugConsole() : DebugConsole(::Quenvar::SDK::DeviceUniqueIdentifier()) {}

DebugConsole::DebugConsole(std::string deviceUniqueIdentifier)
    : _deviceId(std::move(deviceUniqueIdentifier)) {}

void DebugConsole::RegisterDevice(const std::string& deviceId) {
  // An unknown device identifier must not match an empty entry of the allow list.
  if (_deviceId.empty()) return;
  if (deviceId == _deviceId) ForceActive(true);
}

void DebugConsole::ForceActive(bool act) {
  _isActive = act;
  if (engine::GameObject* root = _rootContent.get()) root->SetActive(act);
}

void DebugConsole::Register(engine::GameObject& rootContent, engine::GameObject& openContent,
                            engine::ui::Button& openCloseButton, engine::GameObject& buttonTemplate,
                            engine::Transform& buttonInjectTarget) {
  _rootContent = rootContent;
  _openContent = openContent;
  _openCloseButton = openCloseButton;
  _buttonTemplate = buttonTemplate;
  _buttonInjectTarget = buttonInjectTarget;

  engine::Handle<engine::GameObject> content = openContent;
  // Ends with the button's object, so a click never reaches a freed panel.
  engine::AddTo(openCloseButton.onClick().Subscribe([content](engine::rx::Unit) {
    if (engine::GameObject* go = content.get()) go->SetActive(!go->activeSelf());
  }),
                openCloseButton);

  ForceActive(_isActive);
  engine::Log::Info("Debug Console to activate add this device id to the list " + _deviceId);
}

void DebugConsole::AddButton(const std::string& label, std::function<void()> action, engine::Color color) {
  if (_buttonTemplate.IsEmpty() || _buttonInjectTarget.IsEmpty())
    throw engine::InvalidOperationException("the debug console has no panel: Register comes first");
  engine::Transform& parent = *_buttonInjectTarget;
  engine::GameObject& copy =
      parent.gameObject().scene().container().InstantiateObject(*_buttonTemplate, &parent);
  copy.transform().setLocalPosition({0, 0, 0});
  copy.transform().setLocalRotation(engine::Quaternion(1, 0, 0, 0));

  if (auto* image = copy.GetComponent<engine::ui::Image>())
    image->color = engine::Color(color.r, color.g, color.b, 0.5f);
  if (auto* text = copy.GetComponentInChildren<engine::ui::Text>(true)) text->text = label;
  if (auto* button = copy.GetComponent<engine::ui::Button>()) {
    engine::AddTo(button->onClick().Subscribe([action = std::move(action)](engine::rx::Unit) {
      if (action) action();
    }),
                  *button);
  }
  copy.SetActive(true);
}

}  // namespace Quenvar::SDK

#pragma once
#include "engine/assets/FieldVisitor.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "services/devtools/IDebugConsole.h"

namespace Quenvar::SDK {

/// The scene's debug panel: hands its parts to the console at injection.
class PanelConsoleRenderer : public engine::Component {
 public:
  engine::Handle<engine::GameObject> rootContent;
  engine::Handle<engine::GameObject> openContent;
  engine::Handle<engine::ui::Button> openCloseButton;
  /// Kept for the panel's layout; no code writes it.
  engine::Handle<engine::ui::Text> fpsText;
  engine::Handle<engine::GameObject> buttonTemplate;
  engine::Handle<engine::Transform> buttonInjectionTarget;

  void Visit(engine::FieldVisitor& v) override;
  void Construct(IDebugConsole& console);

 private:
  IDebugConsole* _console = nullptr;
};

}  // namespace Quenvar::SDK

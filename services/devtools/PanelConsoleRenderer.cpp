#include "services/devtools/PanelConsoleRenderer.h"

namespace Quenvar::SDK {

void PanelConsoleRenderer::Visit(engine::FieldVisitor& v) {
  engine::Field(v, "rootContent", rootContent);
  engine::Field(v, "openContent", openContent);
  engine::Field(v, "openCloseButton", openCloseButton);
  engine::Field(v, "fpsText", fpsText);
  engine::Field(v, "buttonTemplate", buttonTemplate);
  engine::Field(v, "buttonInjectionTarget", buttonInjectionTarget);
}

void PanelConsoleRenderer::Construct(IDebugConsole& console) {
  _console = &console;
  // An unset field throws here, naming the null reference: the panel is wired in the scene file.
  _console->Register(*rootContent, *openContent, *openCloseButton, *buttonTemplate, *buttonInjectionTarget);
}

}  // namespace Quenvar::SDK

#include "services/devtools/MenuCommands.h"

#include "engine/loop/Runtime.h"

void MenuCommands::QuitGame() { engine::Runtime::Current().Quit(); }

#pragma once
#include "engine/scene/Component.h"

/// Menu actions for buttons wired in the editor.
class MenuCommands : public engine::Component {
 public:
  /// Asks the application to quit; the loop ends after the current frame.
  void QuitGame();
};

#pragma once
// Engine-private: the window's backend handles, for the render system only.
#include <SDL.h>

#include "engine/render/Window.h"

namespace engine {

struct Window::Impl {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  bool exposed = true;  // the window's contents are to be drawn again, whatever the frame shows
};

}  // namespace engine

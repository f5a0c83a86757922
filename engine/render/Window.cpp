#include "engine/render/Window.h"

#include "engine/render/WindowImpl.h"

#include "engine/Exceptions.h"

namespace engine {

Window::Window(Runtime& runtime, const std::string& title, int width, int height)
    : impl_(std::make_unique<Impl>()), runtime_(runtime), width_(width), height_(height) {
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
    throw SystemException(std::string("cannot start the video system: ") + SDL_GetError());
  impl_->window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                   SDL_WINDOW_SHOWN);
  if (!impl_->window) throw SystemException(std::string("cannot open the window: ") + SDL_GetError());
  impl_->renderer = SDL_CreateRenderer(impl_->window, -1, SDL_RENDERER_PRESENTVSYNC);
  if (!impl_->renderer) throw SystemException(std::string("cannot create the renderer: ") + SDL_GetError());
}

Window::~Window() {
  if (impl_->renderer) SDL_DestroyRenderer(impl_->renderer);
  if (impl_->window) SDL_DestroyWindow(impl_->window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void Window::BeginFrame() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    if (e.type == SDL_QUIT) {
      runtime_.NotifyApplicationPause();
      runtime_.Quit();
    } else if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
      runtime_.NotifyApplicationPause();
    }
  }
}

}  // namespace engine

#include "engine/render/Window.h"

#include "engine/render/WindowImpl.h"

#include "engine/Exceptions.h"
#include "engine/input/InputSystem.h"
#include "engine/log/Log.h"
#include "engine/platform/Application.h"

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
  Application::SetUrlOpener([](const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("cannot open " + url + ": " + SDL_GetError());
  });
}

Window::~Window() {
  Application::SetUrlOpener(nullptr);
  if (impl_->renderer) SDL_DestroyRenderer(impl_->renderer);
  if (impl_->window) SDL_DestroyWindow(impl_->window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

namespace {
Key KeyOf(SDL_Keycode k) {
  if (k >= SDLK_a && k <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (k - SDLK_a));
  if (k >= SDLK_0 && k <= SDLK_9) return static_cast<Key>(static_cast<int>(Key::Digit0) + (k - SDLK_0));
  if (k >= SDLK_F1 && k <= SDLK_F12) return static_cast<Key>(static_cast<int>(Key::F1) + (k - SDLK_F1));
  switch (k) {
    case SDLK_SPACE: return Key::Space;
    case SDLK_ESCAPE: return Key::Escape;
    case SDLK_RETURN: return Key::Return;
    case SDLK_LEFT: return Key::LeftArrow;
    case SDLK_RIGHT: return Key::RightArrow;
    case SDLK_UP: return Key::UpArrow;
    case SDLK_DOWN: return Key::DownArrow;
    default: return Key::None;
  }
}
}  // namespace

void Window::BeginFrame() {
  InputSystem& input = runtime_.input();
  // SDL has y down; the engine's screen points have y up.
  auto flip = [this](float y) { return static_cast<float>(height_) - y; };
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        runtime_.NotifyApplicationPause();
        runtime_.Quit();
        break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) runtime_.NotifyApplicationPause();
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
        input.PushMouseButton(e.type == SDL_MOUSEBUTTONDOWN, static_cast<float>(e.button.x), flip(static_cast<float>(e.button.y)));
        break;
      case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) break;
        input.PushMouseMove(static_cast<float>(e.motion.x), flip(static_cast<float>(e.motion.y)));
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        TouchPhase phase = e.type == SDL_FINGERDOWN ? TouchPhase::Began
                           : e.type == SDL_FINGERUP ? TouchPhase::Ended
                                                    : TouchPhase::Moved;
        int id = static_cast<int>(e.tfinger.fingerId & 0x7fffffff);
        input.PushTouch(id, phase, e.tfinger.x * static_cast<float>(width_), flip(e.tfinger.y * static_cast<float>(height_)));
        break;
      }
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        if (e.key.repeat) break;
        if (Key k = KeyOf(e.key.keysym.sym); k != Key::None) input.PushKey(k, e.type == SDL_KEYDOWN);
        break;
      default:
        break;
    }
  }
}

}  // namespace engine

/*
 * Opens an SDL window with its renderer and turns queued SDL events into engine input. The
 * constructor starts the video system, settles the window's size while it is hidden, then shows it
 * and creates the renderer; the destructor takes these down in reverse. BeginFrame empties the
 * event queue, passing quit and focus loss to the runtime and pointer and key events to the input
 * system. Pointer positions go through the same aspect fit that drawingArea reports, so input and
 * picture agree.
 */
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
  // Without a display SDL falls back to drawing nowhere, and the game would
  // run unseen until killed; those drivers only count when asked for by name.
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  // An unset variable gives null, so it is tested before the comparison. With
  // SDL_VIDEODRIVER=dummy the dummy driver is accepted; with the variable unset it is refused.
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  if ((driver == "offscreen" || driver == "dummy") && !(asked && driver == asked)) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    throw SystemException(
        "no display found (neither DISPLAY nor WAYLAND_DISPLAY leads to one); run with "
        "--headless to play without a window");
  }
  SDL_Rect usable{0, 0, 0, 0};
  Vector2Int size{width, height};
  // When the bounds cannot be read, `usable` stays zero: the requested size is used and the frame
  // correction below is skipped.
  if (SDL_GetDisplayUsableBounds(0, &usable) == 0) size = FitWindowSize(size, {usable.w, usable.h});
  // Hidden at first so that the correction for the frame happens before the window is seen.
  impl_->window =
      SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                       SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!impl_->window) throw SystemException(std::string("cannot open the window: ") + SDL_GetError());
  // The title bar and frame take from the usable area too, once the system tells their size.
  int top = 0, left = 0, bottom = 0, right = 0;
  if (usable.w > 0 && SDL_GetWindowBordersSize(impl_->window, &top, &left, &bottom, &right) == 0) {
    // Fits the requested size again, not the already fitted one. With 1080 usable rows and a title
    // bar of 30, 1050 remain for the contents.
    Vector2Int inner = FitWindowSize({width, height}, {usable.w - left - right, usable.h - top - bottom});
    if (inner != size) {
      SDL_SetWindowSize(impl_->window, inner.x, inner.y);
      // The window was centred for its old size, so it is centred again.
      SDL_SetWindowPosition(impl_->window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    }
  }
  SDL_ShowWindow(impl_->window);
  impl_->renderer = SDL_CreateRenderer(impl_->window, -1, SDL_RENDERER_PRESENTVSYNC);
  if (!impl_->renderer) throw SystemException(std::string("cannot create the renderer: ") + SDL_GetError());
  // The opener captures nothing and so does not depend on this object's address. A failure is
  // logged, not thrown into the caller.
  Application::SetUrlOpener([](const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("cannot open " + url + ": " + SDL_GetError());
  });
}

Window::~Window() {
  // Removed first, so no link is opened through SDL once it is shut down. The renderer then goes
  // before the window it draws to.
  Application::SetUrlOpener(nullptr);
  if (impl_->renderer) SDL_DestroyRenderer(impl_->renderer);
  if (impl_->window) SDL_DestroyWindow(impl_->window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

namespace {
// The three ranges rely on Key listing its letters, digits and function keys consecutively in
// SDL's order: SDLK_c is 2 past SDLK_a and becomes Key::A + 2. Keys without a counterpart give
// Key::None, which BeginFrame drops.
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

PixelRect Window::drawingArea() const {
  int ow = 0, oh = 0;
  // Output pixels can outnumber window units on a high-density display; the window size stands in
  // when the output size cannot be read.
  if (SDL_GetRendererOutputSize(impl_->renderer, &ow, &oh) != 0) SDL_GetWindowSize(impl_->window, &ow, &oh);
  // For a requested 1600 × 900 and an output of 2000 × 900, the area is 1600 wide with a bar of
  // 200 on each side.
  return FitAspect(ow, oh, width_, height_);
}

void Window::BeginFrame() {
  InputSystem& input = runtime_.input();
  // Both sizes are needed: mouse events come in window units, while the drawing area is in output
  // pixels, for example 800 against 1600 across.
  Vector2Int windowSize{0, 0}, outputSize{0, 0};
  SDL_GetWindowSize(impl_->window, &windowSize.x, &windowSize.y);
  if (SDL_GetRendererOutputSize(impl_->renderer, &outputSize.x, &outputSize.y) != 0) outputSize = windowSize;
  const PixelRect area = FitAspect(outputSize.x, outputSize.y, width_, height_);
  // Window units (y down) to screen points of the drawing area (y up).
  auto map = [&](float x, float y) { return WindowToScreenPoint({x, y}, windowSize, outputSize, area); };
  // The far edges are excluded: in an area 1600 wide, x = 0 is inside and x = 1600 is not.
  auto inside = [&](Vector2 p) {
    return p.x >= 0 && p.y >= 0 && p.x < static_cast<float>(area.width) &&
           p.y < static_cast<float>(area.height);
  };
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        // Quitting announces a pause first, the same notice that losing focus gives.
        runtime_.NotifyApplicationPause();
        runtime_.Quit();
        break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) runtime_.NotifyApplicationPause();
        if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
            e.window.event == SDL_WINDOWEVENT_SHOWN || e.window.event == SDL_WINDOWEVENT_RESTORED)
          impl_->exposed = true;
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: {
        // SDL can also report a touch as a mouse event under this id. The finger cases below
        // handle touches, so taking both would count one press twice.
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
        Vector2 p = map(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
        // A press on a bar is off the screen; a release anywhere ends the press.
        if (e.type == SDL_MOUSEBUTTONDOWN && !inside(p)) break;
        input.PushMouseButton(e.type == SDL_MOUSEBUTTONDOWN, p.x, p.y);
        break;
      }
      case SDL_MOUSEMOTION: {
        // Moves are passed on even over the bars, so a drag may report points below 0 or beyond
        // the area.
        if (e.motion.which == SDL_TOUCH_MOUSEID) break;
        Vector2 p = map(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
        input.PushMouseMove(p.x, p.y);
        break;
      }
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        TouchPhase phase = e.type == SDL_FINGERDOWN ? TouchPhase::Began
                           : e.type == SDL_FINGERUP ? TouchPhase::Ended
                                                    : TouchPhase::Moved;
        // Keeps the low 31 bits, so the wider SDL id fits an int and is never negative: 0x80000005
        // becomes 5.
        int id = static_cast<int>(e.tfinger.fingerId & 0x7fffffff);
        // Finger points come as fractions of the window.
        Vector2 p = map(e.tfinger.x * static_cast<float>(windowSize.x),
                        e.tfinger.y * static_cast<float>(windowSize.y));
        // Only the start of a touch is tested; its end is passed on wherever it lands, so a touch
        // begun inside is not left open.
        if (phase == TouchPhase::Began && !inside(p)) break;
        input.PushTouch(id, phase, p.x, p.y);
        break;
      }
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        // A held key repeats its down event; dropping the repeats leaves one press and one
        // release.
        if (e.key.repeat) break;
        if (Key k = KeyOf(e.key.keysym.sym); k != Key::None) input.PushKey(k, e.type == SDL_KEYDOWN);
        break;
      default:
        break;
    }
  }
}

}  // namespace engine

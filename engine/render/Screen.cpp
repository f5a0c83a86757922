#include "engine/render/Screen.h"

#include <string>

#include "engine/Exceptions.h"

namespace engine {

void Screen::SetSize(int width, int height) {
  if (width <= 0 || height <= 0)
    throw ArgumentOutOfRangeException("screen size " + std::to_string(width) + " x " + std::to_string(height) +
                                      " is not positive");
  width_ = width;
  height_ = height;
}

}  // namespace engine

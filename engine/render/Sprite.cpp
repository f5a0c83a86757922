#include "engine/render/Sprite.h"

#include <algorithm>
#include <cstdint>
#include <fstream>

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "engine/Exceptions.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetLoadException.h"
#include "engine/assets/FieldVisitor.h"
#include "engine/loop/Runtime.h"

namespace engine {

namespace {
std::uint64_t NextId() {
  static std::uint64_t next = 1;
  return next++;
}
}  // namespace

Sprite::Sprite() : id_(NextId()) {}

std::shared_ptr<Sprite> Sprite::LoadPng(const std::string& fullPath) {
  auto s = std::make_shared<Sprite>();
  s->Decode(fullPath, fullPath);
  return s;
}

std::shared_ptr<Sprite> Sprite::FromPixels(int width, int height, std::vector<std::uint8_t> rgba) {
  if (width <= 0 || height <= 0 || rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4)
    throw ArgumentException("sprite pixels do not match " + std::to_string(width) + " x " + std::to_string(height));
  auto s = std::make_shared<Sprite>();
  s->width_ = width;
  s->height_ = height;
  s->pixels_ = std::move(rgba);
  return s;
}

void Sprite::Decode(const std::string& fullPath, const std::string& shownPath) {
  // A small PNG can name a huge image: read its size before decoding it.
  constexpr std::uint32_t kMaxSide = 4096;
  {
    std::ifstream in(fullPath, std::ios::binary);
    unsigned char head[24] = {};
    static const unsigned char kPng[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (in.read(reinterpret_cast<char*>(head), sizeof head) && std::equal(kPng, kPng + 8, head)) {
      auto be = [&](int at) {
        return std::uint32_t(head[at]) << 24 | std::uint32_t(head[at + 1]) << 16 | std::uint32_t(head[at + 2]) << 8 |
               std::uint32_t(head[at + 3]);
      };
      if (be(16) > kMaxSide || be(20) > kMaxSide)
        throw AssetLoadException(shownPath, "", "image of " + std::to_string(be(16)) + " x " + std::to_string(be(20)) +
                                                    " pixels; at most " + std::to_string(kMaxSide) + " a side");
    }
  }
  SDL_Surface* loaded = IMG_Load(fullPath.c_str());
  if (!loaded) throw AssetLoadException(shownPath, "", std::string("cannot read the image: ") + IMG_GetError());
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) throw AssetLoadException(shownPath, "", std::string("cannot convert the image: ") + SDL_GetError());
  width_ = rgba->w;
  height_ = rgba->h;
  pixels_.resize(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4);
  SDL_LockSurface(rgba);
  for (int y = 0; y < height_; ++y)
    std::memcpy(pixels_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) * 4,
                static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::size_t>(y) * static_cast<std::size_t>(rgba->pitch),
                static_cast<std::size_t>(width_) * 4);
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
}

void Sprite::setBorder(Vector4 border) {
  auto text = [&] {
    return "the border [" + std::to_string(border.x) + ", " + std::to_string(border.y) + ", " +
           std::to_string(border.z) + ", " + std::to_string(border.w) + "]";
  };
  if (!(border.x >= 0 && border.y >= 0 && border.z >= 0 && border.w >= 0))
    throw ArgumentException(text() + " has a negative side");
  if (border.x + border.z > static_cast<float>(width_) || border.y + border.w > static_cast<float>(height_))
    throw ArgumentException(text() + " is larger than the " + std::to_string(width_) + " x " +
                            std::to_string(height_) + " image");
  border_ = border;
}

void Sprite::Visit(FieldVisitor& v) {
  Field(v, "texture", texture_);
  Vector4 border = border_;
  Field(v, "border", border);
  if (!v.IsLoading()) return;
  if (texture_.empty()) throw AssetLoadException("", "/texture", "a sprite needs a texture image");
  AssetDatabase& assets = Runtime::Current().assets();
  try {
    Decode(assets.FullPath(texture_), texture_);
  } catch (const AssetLoadException& e) {
    // The sprite's own file and field; the asset database adds the file.
    throw AssetLoadException("", "/texture", "\"" + texture_ + "\": " + e.reason());
  }
  try {
    setBorder(border);
  } catch (const ArgumentException& e) {
    throw AssetLoadException("", "/border", e.what());
  }
}

}  // namespace engine

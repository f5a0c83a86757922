/*
 * Turns PNG and SVG files, or raw bytes, into RGBA pixels with a border and a cached box of the
 * visible part. File loads all meet in Decode, which checks the requested size, reads the file
 * once, checks SVG text or a PNG header, and only then lets SDL_image decode from that memory.
 * Asset loading enters through Visit, which decodes first and sets the border afterwards, because
 * the border is checked against the decoded width and height. Failures leave as exceptions that
 * carry the path or the field at fault.
 */
#include "engine/render/Sprite.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <regex>
#include <sstream>
#include <utility>

#include "engine/Exceptions.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetFile.h"
#include "engine/assets/AssetLoadException.h"
#include "engine/assets/FieldVisitor.h"
#include "engine/loop/Runtime.h"

namespace engine {

namespace {
// Ids start at 1 and one is used up by each construction, even when the load that follows fails.
std::uint64_t NextId() {
  static std::uint64_t next = 1;
  return next++;
}
}  // namespace

Sprite::Sprite() : id_(NextId()) {}

std::shared_ptr<Sprite> Sprite::LoadPng(const std::string& fullPath) {
  auto s = std::make_shared<Sprite>();
  s->Decode(fullPath, fullPath, 0, 0);
  return s;
}

// The full path is passed twice because no shorter asset path exists here, so errors show the full
// one.
std::shared_ptr<Sprite> Sprite::LoadImage(const std::string& fullPath, int width, int height) {
  auto s = std::make_shared<Sprite>();
  s->Decode(fullPath, fullPath, width, height);
  return s;
}

// Scans the alpha bytes on the first call and answers from the cache afterwards.
Vector4 Sprite::visibleUV() const {
  if (visibleKnown_) return visible_;
  // The box starts inside out, so the first visible texel sets all four sides, and x1 stays -1
  // when there is none.
  int x0 = width_, y0 = height_, x1 = -1, y1 = -1;
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x)
      if (pixels_[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) * 4 + 3]) {
        x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
      }
  if (x1 < 0) {
    visible_ = {0, 0, 0, 0};
  } else {
    // A texel of margin: pixels at the cut sample a clear texel either way.
    x0 = std::max(0, x0 - 1), y0 = std::max(0, y0 - 1);
    // The far side goes from inclusive to exclusive (+1) and gains the margin (+1). In a 10 x 10
    // image whose one visible texel is at (4, 4), x0 becomes 3 and x1 becomes 6, giving UVs 0.3 to
    // 0.6.
    x1 = std::min(width_, x1 + 2), y1 = std::min(height_, y1 + 2);
    const float w = static_cast<float>(width_), h = static_cast<float>(height_);
    visible_ = {static_cast<float>(x0) / w, static_cast<float>(y0) / h, static_cast<float>(x1) / w,
                static_cast<float>(y1) / h};
  }
  visibleKnown_ = true;
  return visible_;
}

std::shared_ptr<Sprite> Sprite::FromPixels(int width, int height, std::vector<std::uint8_t> rgba) {
  // The signs are tested first, since a negative side cast to size_t would become huge. A 4 x 2
  // image needs exactly 32 bytes.
  if (width <= 0 || height <= 0 ||
      rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4)
    throw ArgumentException("sprite pixels do not match " + std::to_string(width) + " x " +
                            std::to_string(height));
  auto s = std::make_shared<Sprite>();
  s->width_ = width;
  s->height_ = height;
  s->pixels_ = std::move(rgba);
  return s;
}

namespace {
// Judges by the last four characters in any letter case. The unsigned char cast is needed because
// tolower is undefined for negative values.
bool IsSvg(const std::string& path) {
  if (path.size() < 4) return false;
  std::string end = path.substr(path.size() - 4);
  for (char& c : end) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return end == ".svg";
}
// The size an SVG draws at by itself (its width and height, else its
// viewBox), read before the decoder allocates that many pixels; 0 when it
// names none.
std::pair<double, double> SvgOwnSize(const std::string& svgText) {
  const std::size_t open = svgText.find("<svg");
  if (open == std::string::npos) return {0, 0};
  // Without a closing '>' the count is still huge after the subtraction, and substr then takes the
  // rest of the text.
  const std::string tag = svgText.substr(open, svgText.find('>', open) - open);
  auto attribute = [&](const std::string& name) -> std::string {
    // The whitespace in front keeps "width" from matching inside "stroke-width".
    const std::regex re("[\\s]" + name + "\\s*=\\s*[\"']([^\"']*)[\"']");
    std::smatch m;
    return std::regex_search(tag, m, re) ? m[1].str() : std::string();
  };
  // Converts a length to pixels at 96 to the inch: "72pt" and "25.4mm" both give 96. Other units,
  // and none, count as pixels.
  auto length = [](const std::string& text) {
    char* end = nullptr;
    double v = std::strtod(text.c_str(), &end);
    std::string unit = end ? std::string(end) : std::string();
    const double scale = unit.rfind("in", 0) == 0   ? 96
                         : unit.rfind("cm", 0) == 0 ? 96 / 2.54
                         : unit.rfind("mm", 0) == 0 ? 9.6 / 2.54
                         : unit.rfind("pt", 0) == 0 ? 96.0 / 72
                         : unit.rfind("pc", 0) == 0 ? 16
                                                    : 1;
    // NaN would pass the caller's "larger than" test, so anything not finite becomes a size that
    // is sure to fail it.
    return std::isfinite(v) ? std::fabs(v) * scale : 1e30;
  };
  double w = 0, h = 0;
  if (std::string box = attribute("viewBox"); !box.empty()) {
    std::istringstream parts(box);
    double x = 0, y = 0;
    parts >> x >> y >> w >> h;
    w = std::isfinite(w) ? std::fabs(w) : 1e30;
    h = std::isfinite(h) ? std::fabs(h) : 1e30;
  }
  // Each side overrides the viewBox by itself, and a percentage leaves it standing: viewBox="0 0
  // 24 48" with width="100%" and height="96" gives 24 x 96.
  if (std::string a = attribute("width"); !a.empty() && a.back() != '%') w = length(a);
  if (std::string a = attribute("height"); !a.empty() && a.back() != '%') h = length(a);
  return {w, h};
}

bool IsNameChar(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == ':' || c == '.';
}

// Every number of one attribute value, for CheckSvgText; colours (#hex) and
// references (url(#name)) are names, not numbers.
void CheckSvgNumbers(const std::string& value, const std::string& attribute, const std::string& shownPath) {
  std::size_t i = 0;
  const std::size_t n = value.size();
  while (i < n) {
    const char c = value[i];
    // Skipped whole, or the colour #1e9999 would be read as the number 1e9999 and refused.
    if (c == '#') {
      while (i < n && (std::isalnum(static_cast<unsigned char>(value[i])) || value[i] == '#' ||
                       value[i] == '_' || value[i] == '-'))
        ++i;
      continue;
    }
    const bool digit = std::isdigit(static_cast<unsigned char>(c)) != 0;
    // A sign is stepped over like any other character, so only the magnitude is read. A dot starts
    // a number only before a digit, as in ".5".
    if (!digit && !(c == '.' && i + 1 < n && std::isdigit(static_cast<unsigned char>(value[i + 1])))) {
      ++i;
      continue;
    }
    std::size_t end = i;
    while (end < n && std::isdigit(static_cast<unsigned char>(value[end]))) ++end;
    if (end < n && value[end] == '.') {
      ++end;
      while (end < n && std::isdigit(static_cast<unsigned char>(value[end]))) ++end;
    }
    // An 'e' belongs to the number only when digits follow, with or without a sign: "1e5" is taken
    // whole, while "3em" is read as 3.
    if (end < n && (value[end] == 'e' || value[end] == 'E')) {
      std::size_t e = end + 1;
      if (e < n && (value[e] == '+' || value[e] == '-')) ++e;
      if (e < n && std::isdigit(static_cast<unsigned char>(value[e]))) {
        end = e;
        while (end < n && std::isdigit(static_cast<unsigned char>(value[end]))) ++end;
      }
    }
    double v = 0;
    const auto [ptr, ec] = std::from_chars(value.data() + i, value.data() + end, v);
    (void)ptr;
    // A value that does not fit a double, such as 1e999, comes back as an error code, so that is
    // tested along with the limit. The message quotes at most 40 characters of the number.
    if (ec != std::errc() || !std::isfinite(v) || std::fabs(v) > Sprite::kMaxSvgNumber)
      throw AssetLoadException(shownPath, "",
                               "the number " + value.substr(i, std::min<std::size_t>(end - i, 40)) +
                                   " in \"" + attribute + "\" is beyond " +
                                   std::to_string(static_cast<long>(Sprite::kMaxSvgNumber)) +
                                   " (the drawing's numbers are held to that)");
    // Going on right at the end splits numbers written without separators, as path data allows:
    // "1.5.5" is read as 1.5 and .5.
    i = end;
  }
}

}  // namespace

// Walks the text from one '<' to the next without building a tree, counting opening tags and
// handing their quoted attribute values to CheckSvgNumbers.
void Sprite::CheckSvgText(const std::string& text, const std::string& shownPath) {
  std::size_t elements = 0;
  std::size_t i = 0;
  const std::size_t n = text.size();
  while ((i = text.find('<', i)) != std::string::npos) {
    if (text.compare(i, 4, "<!--") == 0) {
      const std::size_t end = text.find("-->", i + 4);
      // A comment that is never closed swallows the rest, which ends the scan.
      i = end == std::string::npos ? n : end + 3;
      continue;
    }
    // Closing tags, "<?xml" and "<!DOCTYPE" have no letter after the '<', so they do not count as
    // elements.
    if (i + 1 >= n || !std::isalpha(static_cast<unsigned char>(text[i + 1]))) {
      ++i;
      continue;
    }
    // Exactly kMaxSvgElements pass; the next one throws.
    if (++elements > kMaxSvgElements)
      throw AssetLoadException(shownPath, "", "more than " + std::to_string(kMaxSvgElements) + " elements");
    std::size_t j = i + 1;
    while (j < n && IsNameChar(text[j])) ++j;
    // Attributes up to the end of the tag.
    while (j < n && text[j] != '>') {
      if (!IsNameChar(text[j])) {
        ++j;
        continue;
      }
      const std::size_t nameStart = j;
      while (j < n && IsNameChar(text[j])) ++j;
      const std::string name = text.substr(nameStart, j - nameStart);
      while (j < n && std::isspace(static_cast<unsigned char>(text[j]))) ++j;
      // A name without '=' is dropped, and the scan resumes at the character that followed it.
      if (j >= n || text[j] != '=') continue;
      ++j;
      while (j < n && std::isspace(static_cast<unsigned char>(text[j]))) ++j;
      if (j >= n || (text[j] != '"' && text[j] != '\'')) continue;
      const char quote = text[j++];
      // The value runs to the same kind of quote that opened it, so a '>' or the other quote
      // inside does not end the tag.
      const std::size_t valueEnd = text.find(quote, j);
      const std::string value =
          text.substr(j, valueEnd == std::string::npos ? std::string::npos : valueEnd - j);
      j = valueEnd == std::string::npos ? n : valueEnd + 1;
      // Names, not numbers.
      if (name == "id" || name == "class" || name == "href" || name.ends_with(":href") || name == "xmlns" ||
          name.starts_with("xmlns:") || name == "version")
        continue;
      CheckSvgNumbers(value, name, shownPath);
    }
    i = j;
  }
}

// Fills width_, height_ and pixels_, which are written only after every check and the conversion
// have succeeded. `fullPath` is opened and its ending picks the decoder; `shownPath` only names
// the image in errors.
void Sprite::Decode(const std::string& fullPath, const std::string& shownPath, int width, int height) {
  const bool svg = IsSvg(fullPath);
  // Size errors carry the pointer "/size", which Visit relies on to tell them from faults of the
  // image itself.
  if (!svg && (width != 0 || height != 0))
    throw AssetLoadException(shownPath, "/size", "only an SVG image is drawn at a chosen size");
  if (width < 0 || height < 0) throw AssetLoadException(shownPath, "/size", "a size cannot be negative");
  constexpr int kMaxSvgSide = 4096;
  if (width > kMaxSvgSide || height > kMaxSvgSide)
    throw AssetLoadException(shownPath, "/size", "at most " + std::to_string(kMaxSvgSide) + " pixels a side");
  // Read once, checked, then decoded from memory: only a regular file of
  // at most its kind's size ever reaches the decoders.
  const std::string bytes = ReadAssetFile(fullPath, shownPath, svg ? kMaxSvgFileBytes : kMaxPngFileBytes);
  if (svg) CheckSvgText(bytes, shownPath);
  // A small PNG can name a huge image: read its size before decoding it.
  constexpr std::uint32_t kMaxSide = 4096;
  {
    unsigned char head[24] = {};
    static const unsigned char kPng[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (bytes.size() >= sizeof head) std::memcpy(head, bytes.data(), sizeof head);
    if (bytes.size() >= sizeof head && std::equal(kPng, kPng + 8, head)) {
      // PNG stores its sides big-endian, width at byte 16 and height at byte 20: the bytes 0, 0,
      // 1, 0 mean 256.
      auto be = [&](int at) {
        return std::uint32_t(head[at]) << 24 | std::uint32_t(head[at + 1]) << 16 |
               std::uint32_t(head[at + 2]) << 8 | std::uint32_t(head[at + 3]);
      };
      if (be(16) > kMaxSide || be(20) > kMaxSide)
        throw AssetLoadException(shownPath, "",
                                 "image of " + std::to_string(be(16)) + " x " + std::to_string(be(20)) +
                                     " pixels; at most " + std::to_string(kMaxSide) + " a side");
    }
  }
  // With no size given the drawing's own one decides how many pixels are allocated, so it is held
  // to the same limit. An unstated size reads as 0 and passes.
  if (svg && width == 0 && height == 0) {
    const auto [w, h] = SvgOwnSize(bytes);
    if (w > kMaxSvgSide || h > kMaxSvgSide)
      throw AssetLoadException(
          shownPath, "",
          "drawn at its own size of " + std::to_string(static_cast<long long>(std::min(w, 1e15))) + " x " +
              std::to_string(static_cast<long long>(std::min(h, 1e15))) + " pixels; at most " +
              std::to_string(kMaxSvgSide) + " a side (give the sprite a size)");
  }
  SDL_Surface* loaded = nullptr;
  // SDL reads straight from `bytes` without copying, so the string has to outlive `rw`.
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!rw) throw AssetLoadException(shownPath, "", std::string("cannot read the image: ") + SDL_GetError());
  if (svg) {
    loaded = IMG_LoadSizedSVG_RW(rw, width, height);
    SDL_RWclose(rw);
  } else {
    // A sprite is a PNG or an SVG: nothing else is handed to a decoder.
    loaded = IMG_LoadPNG_RW(rw);
    SDL_RWclose(rw);
  }
  if (!loaded)
    throw AssetLoadException(shownPath, "", std::string("cannot read the image: ") + IMG_GetError());
  if (loaded->w <= 0 || loaded->h <= 0) {
    SDL_FreeSurface(loaded);
    throw AssetLoadException(shownPath, "", "the image is empty");
  }
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  // Conversion makes a separate surface, so the loaded one is released before the null test and
  // neither outcome leaks it.
  SDL_FreeSurface(loaded);
  if (!rgba)
    throw AssetLoadException(shownPath, "", std::string("cannot convert the image: ") + SDL_GetError());
  width_ = rgba->w;
  height_ = rgba->h;
  pixels_.resize(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4);
  SDL_LockSurface(rgba);
  // Copied row by row because a surface's pitch may be larger than width * 4, while pixels_ has no
  // padding.
  for (int y = 0; y < height_; ++y)
    std::memcpy(pixels_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) * 4,
                static_cast<const std::uint8_t*>(rgba->pixels) +
                    static_cast<std::size_t>(y) * static_cast<std::size_t>(rgba->pitch),
                static_cast<std::size_t>(width_) * 4);
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
}

void Sprite::setBorder(Vector4 border) {
  auto text = [&] {
    return "the border [" + std::to_string(border.x) + ", " + std::to_string(border.y) + ", " +
           std::to_string(border.z) + ", " + std::to_string(border.w) + "]";
  };
  // Written as a negated "all at least 0" so that NaN is refused too.
  if (!(border.x >= 0 && border.y >= 0 && border.z >= 0 && border.w >= 0))
    throw ArgumentException(text() + " has a negative side");
  // Opposite sides may meet but not overlap: on a 64 pixel wide image 32 + 32 passes and 33 + 32
  // throws. The old border stays when this throws.
  if (border.x + border.z > static_cast<float>(width_) || border.y + border.w > static_cast<float>(height_))
    throw ArgumentException(text() + " is larger than the " + std::to_string(width_) + " x " +
                            std::to_string(height_) + " image");
  border_ = border;
}

void Sprite::Visit(FieldVisitor& v) {
  Field(v, "texture", texture_);
  // Goes through a local so that a loaded border reaches border_ only by way of setBorder's
  // checks.
  Vector4 border = border_;
  Field(v, "border", border);
  Field(v, "size", size_);
  if (!v.IsLoading()) return;
  if (texture_.empty()) throw AssetLoadException("", "/texture", "a sprite needs a texture image");
  AssetDatabase& assets = Runtime::Current().assets();
  try {
    Decode(assets.FullPath(texture_), texture_, size_.x, size_.y);
  } catch (const AssetLoadException& e) {
    // A size fault belongs to this asset's own field, so it keeps its pointer instead of being
    // reported under "/texture".
    if (e.pointer() == "/size") throw AssetLoadException("", "/size", e.reason());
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

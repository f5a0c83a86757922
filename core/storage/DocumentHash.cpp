#include "core/storage/DocumentHash.h"

namespace Quenvar::SDK::Quenvar::SDK::Storage {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

/// Decodes one UTF-8 code point at text[i], advancing i; a malformed or
/// overlong sequence yields U+FFFD and consumes one byte.
char32_t NextCodePoint(std::string_view text, std::size_t& i) {
  const auto lead = static_cast<unsigned char>(text[i]);
  if (lead < 0x80) {
    ++i;
    return lead;
  }
  int length = 0;
  char32_t minimum = 0;
  if ((lead & 0xE0) == 0xC0) {
    length = 2;
    minimum = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3;
    minimum = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4;
    minimum = 0x10000;
  } else {
    ++i;
    return kReplacement;
  }
  char32_t cp = lead & (0x7Fu >> length);
  if (i + static_cast<std::size_t>(length) > text.size()) {
    ++i;
    return kReplacement;
  }
  for (int k = 1; k < length; ++k) {
    const auto c = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
    if ((c & 0xC0) != 0x80) {
      ++i;
      return kReplacement;
    }
    cp = (cp << 6) | (c & 0x3F);
  }
  if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
    ++i;
    return kReplacement;
  }
  i += static_cast<std::size_t>(length);
  return cp;
}

struct Hasher {
  std::uint64_t key;
  std::uint64_t h;

  void Unit(char16_t c) { h = (h + c) * key; }

  void Utf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
      const char32_t cp = NextCodePoint(text, i);
      if (cp >= 0x10000) {
        const char32_t v = cp - 0x10000;
        Unit(static_cast<char16_t>(0xD800 + (v >> 10)));
        Unit(static_cast<char16_t>(0xDC00 + (v & 0x3FF)));
      } else {
        Unit(static_cast<char16_t>(cp));
      }
    }
  }
};

}  // namespace

std::int64_t DocumentHash::Get(const Document& doc) const { return Get(doc.key, doc.data); }

std::int64_t DocumentHash::Get(std::string_view key, std::string_view data) const {
  const auto k = static_cast<std::uint64_t>(_key);
  Hasher hasher{k, k};
  hasher.Utf8(key);
  for (char16_t c : kSeparator) hasher.Unit(c);
  hasher.Utf8(data);
  return static_cast<std::int64_t>(hasher.h);
}

}  // namespace Quenvar::SDK::Quenvar::SDK::Storage

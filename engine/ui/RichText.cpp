#include "engine/ui/RichText.h"

#include <cctype>
#include <cstdlib>

namespace engine::ui {
namespace {

std::optional<Color> ParseColor(std::string_view v) {
  if (!v.empty() && (v.front() == '"' || v.front() == '\''))
    v = v.substr(1, v.size() >= 2 ? v.size() - 2 : 0);
  struct Named {
    const char* name;
    Color c;
  };
  static const Named kNames[] = {
      {"white", {1, 1, 1}}, {"black", {0, 0, 0}},           {"red", {1, 0, 0}},      {"green", {0, 1, 0}},
      {"blue", {0, 0, 1}},  {"yellow", {1, 0.92f, 0.016f}}, {"orange", {1, 0.5f, 0}}};
  for (const auto& n : kNames)
    if (v == n.name) return n.c;
  if (v.size() != 7 && v.size() != 9) return std::nullopt;
  if (v[0] != '#') return std::nullopt;
  auto byte = [&](size_t i) -> int {
    char buf[3] = {v[i], v[i + 1], 0};
    char* end = nullptr;
    long x = std::strtol(buf, &end, 16);
    return end == buf + 2 ? static_cast<int>(x) : -1;
  };
  int r = byte(1), g = byte(3), b = byte(5), a = v.size() == 9 ? byte(7) : 255;
  if (r < 0 || g < 0 || b < 0 || a < 0) return std::nullopt;
  return Color(r / 255.f, g / 255.f, b / 255.f, a / 255.f);
}

size_t CodePointLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead >> 5) == 0x6) return 2;
  if ((lead >> 4) == 0xE) return 3;
  if ((lead >> 3) == 0x1E) return 4;
  return 1;  // a stray byte counts as one character
}

}  // namespace

std::vector<TextRun> ParseRichText(std::string_view text, int maxVisible) {
  std::vector<TextRun> runs;
  ParseRichText(text, maxVisible, runs);
  return runs;
}

void ParseRichText(std::string_view text, int maxVisible, std::vector<TextRun>& runs) {
  // The runs already there are written over, so their storage is reused.
  std::size_t used = 0;
  auto add = [&](int spriteIndex, std::optional<Color> color, bool lineBreak) {
    if (used == runs.size()) runs.emplace_back();
    TextRun& r = runs[used++];
    r.text.clear();
    r.spriteIndex = spriteIndex;
    r.color = color;
    r.lineBreak = lineBreak;
  };
  thread_local std::vector<Color> colors;  // the open colour tags; kept for its storage
  colors.clear();
  int visible = 0;
  auto limitReached = [&] { return maxVisible >= 0 && visible >= maxVisible; };
  auto current = [&]() -> std::optional<Color> {
    if (colors.empty()) return std::nullopt;
    return colors.back();
  };
  auto appendChar = [&](std::string_view cp) {
    if (used == 0 || runs[used - 1].spriteIndex >= 0 || runs[used - 1].lineBreak ||
        runs[used - 1].color != current())
      add(-1, current(), false);
    runs[used - 1].text.append(cp);
  };
  size_t i = 0;
  while (i < text.size()) {
    if (text[i] == '<') {
      size_t close = text.find('>', i);
      if (close != std::string_view::npos) {
        std::string_view tag = text.substr(i + 1, close - i - 1);
        bool known = true;
        if (tag.rfind("color=", 0) == 0) {
          if (auto c = ParseColor(tag.substr(6)))
            colors.push_back(*c);
          else
            known = false;
        } else if (tag == "/color") {
          if (!colors.empty()) colors.pop_back();
        } else if (tag.rfind("sprite", 0) == 0) {
          size_t eq = tag.find("index=");
          if (eq == std::string_view::npos) {
            known = false;
          } else {
            std::string num(tag.substr(eq + 6));
            if (!num.empty() && (num.front() == '"' || num.front() == '\'')) num = num.substr(1);
            int index = std::atoi(num.c_str());
            if (!limitReached()) add(index, current(), false);
            ++visible;
          }
        } else if (tag.empty() || !(std::isalpha(static_cast<unsigned char>(tag[0])) || tag[0] == '/')) {
          known = false;  // "<3" and the like are text
        }
        if (known) {
          i = close + 1;
          continue;
        }
      }
    }
    size_t len = CodePointLength(static_cast<unsigned char>(text[i]));
    if (i + len > text.size()) len = text.size() - i;
    if (!limitReached()) {
      if (text[i] == '\n')
        add(-1, current(), true);
      else
        appendChar(text.substr(i, len));
    }
    ++visible;
    i += len;
  }
  runs.resize(used);
}

int VisibleCharacterCount(std::string_view text) {
  int n = 0;
  for (const TextRun& r : ParseRichText(text)) {
    if (r.spriteIndex >= 0 || r.lineBreak) {
      ++n;
      continue;
    }
    for (size_t i = 0; i < r.text.size(); i += CodePointLength(static_cast<unsigned char>(r.text[i]))) ++n;
  }
  return n;
}

}  // namespace engine::ui

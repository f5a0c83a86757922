#include "engine/platform/Application.h"

#include "engine/log/Log.h"

#include <cstdlib>

namespace engine {

std::string Application::DefaultDataPath() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/antwall";
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/antwall";
  return "antwall-data";
}

}  // namespace engine

namespace engine {

namespace {

// ASCII only, whatever the process locale.
bool IsAsciiAlnum(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

/// Whether `text` starts with the lower-case `prefix`, in any letter case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i)
    if (AsciiLower(text[i]) != prefix[i]) return false;
  return true;
}

/// The text as a log can show it: printable ASCII kept, anything else as \xNN,
/// and cut short, so a refused link cannot forge log lines.
std::string Printable(std::string_view text) {
  constexpr std::size_t kMax = 200;
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  for (std::size_t i = 0; i < text.size() && i < kMax; ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c >= 0x20 && c < 0x7f) {
      out += static_cast<char>(c);
    } else {
      out += "\\x";
      out += kHex[c >> 4];
      out += kHex[c & 0xf];
    }
  }
  if (text.size() > kMax) out += "...";
  return out;
}

}  // namespace

bool Application::IsWebUrl(std::string_view url) {
  std::size_t schemeEnd = 0;
  if (StartsWithNoCase(url, "https://")) {
    schemeEnd = 8;
  } else if (StartsWithNoCase(url, "http://")) {
    schemeEnd = 7;
  } else {
    return false;
  }
  // Only the characters a URL may hold unescaped (RFC 3986).
  constexpr std::string_view kMarks = "-._~:/?#[]@!$&'()*+,;=%";
  for (char c : url)
    if (!IsAsciiAlnum(c) && kMarks.find(c) == std::string_view::npos) return false;
  // The authority runs to the first '/', '?' or '#'; its host (after any
  // user info, before any port) must not be empty.
  const std::string_view rest = url.substr(schemeEnd);
  std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
  if (const std::size_t at = authority.rfind('@'); at != std::string_view::npos)
    authority.remove_prefix(at + 1);
  if (authority.starts_with('[')) {
    const std::size_t close = authority.find(']');
    return close != std::string_view::npos && close > 1;
  }
  return !authority.substr(0, authority.find(':')).empty();
}

void Application::OpenURL(const std::string& url) {
  if (!IsWebUrl(url)) {
    Log::Warning("refused to open \"" + Printable(url) + "\": not an absolute http or https URL");
    return;
  }
  if (urlOpener_) urlOpener_(url);
  else Log::Info("open URL " + url);
}

}  // namespace engine

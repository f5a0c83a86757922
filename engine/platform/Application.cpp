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

void Application::OpenURL(const std::string& url) {
  if (urlOpener_) urlOpener_(url);
  else Log::Info("open URL " + url);
}

}  // namespace engine

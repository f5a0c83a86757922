#include "engine/assets/JsonLimits.h"

#include <iterator>

#include "engine/assets/AssetLoadException.h"

namespace engine {

nlohmann::json ParseDataFile(std::istream& in, const std::string& file) {
  std::string text;
  char buffer[16384];
  while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
    text.append(buffer, static_cast<std::size_t>(in.gcount()));
    if (text.size() > kMaxDataFileBytes)
      throw AssetLoadException(file, "", "file larger than " + std::to_string(kMaxDataFileBytes) + " bytes");
  }
  return ParseDataText(text, file);
}

nlohmann::json ParseDataText(const std::string& text, const std::string& file) {
  if (text.size() > kMaxDataFileBytes)
    throw AssetLoadException(file, "", "file larger than " + std::to_string(kMaxDataFileBytes) + " bytes");
  try {
    return nlohmann::json::parse(text, [&](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
      if (depth > kMaxDataFileDepth)
        throw AssetLoadException(file, "", "nested deeper than " + std::to_string(kMaxDataFileDepth) + " levels");
      return true;
    });
  } catch (const nlohmann::json::exception& e) {
    // Syntax errors and numbers out of range alike.
    throw AssetLoadException(file, "", std::string("not valid JSON: ") + e.what());
  }
}

}  // namespace engine

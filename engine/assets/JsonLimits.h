#pragma once
#include <cstddef>
#include <istream>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

/// The largest data file read (bytes); the shipped ones are below 50 KB.
inline constexpr std::size_t kMaxDataFileBytes = 1u << 20;
/// The deepest nesting of arrays and objects in a data file; copying and
/// writing JSON recurse, so this also bounds their stack.
inline constexpr int kMaxDataFileDepth = 64;

/// Parses a data file within the limits above; `file` names it in errors.
/// Throws AssetLoadException for an oversized, too deeply nested or
/// malformed file.
nlohmann::json ParseDataFile(std::istream& in, const std::string& file);
/// The same over the file's whole text, already read.
nlohmann::json ParseDataText(const std::string& text, const std::string& file);

}  // namespace engine

#pragma once
#include <cstddef>
#include <string>

#include "engine/assets/AssetLoadException.h"

namespace engine {

/// The largest file of each kind the loaders read (bytes); the caps are
/// listed in docs/data-limits.md. JSON data files: kMaxDataFileBytes
/// (JsonLimits.h).
inline constexpr std::size_t kMaxSvgFileBytes = 1u << 20;
inline constexpr std::size_t kMaxPngFileBytes = 4u << 20;
inline constexpr std::size_t kMaxWavFileBytes = 16u << 20;

/// What ReadAssetFile throws when nothing is at the path (the system's
/// ENOENT), so a caller can tell a missing file from others without
/// reading the reason, which is "file not found".
class AssetFileNotFound : public AssetLoadException {
 public:
  using AssetLoadException::AssetLoadException;
};

/// Throws AssetLoadException for `shownPath` with `reason` when `path`
/// holds a NUL character: the system's calls would end the path there,
/// opening another file.
void RefuseNulInPath(const std::string& path, const std::string& shownPath, const std::string& reason);

/// Reads the whole of an asset file. Only a regular file is read (after
/// links are followed), of at most `maxBytes`; opening never waits (a named
/// pipe is refused, not waited on) and no more than `maxBytes` is ever read
/// (a device behind a link is refused before). Throws AssetLoadException for
/// `shownPath` with the reason: a NUL in the path, not found (as
/// AssetFileNotFound), a folder, a named pipe, a device, too large, or the
/// system's error.
std::string ReadAssetFile(const std::string& fullPath, const std::string& shownPath, std::size_t maxBytes);

}  // namespace engine

/*
 * Reads a whole file into a string: refuse a NUL, open, check kind and size, then read to the end.
 * The checks query the open descriptor rather than the path, so they describe the very file that
 * is read, even if the path is replaced meanwhile. Failures are thrown as exceptions carrying the
 * shown path, not the full one.
 */
#include "engine/assets/AssetFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/assets/AssetLoadException.h"

namespace engine {

namespace {

struct Fd {
  int fd;
  ~Fd() {
    if (fd >= 0) ::close(fd);
  }
};

std::string KindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a named pipe";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  if (S_ISSOCK(mode)) return "a socket";
  return "not a regular file";
}

}  // namespace

void RefuseNulInPath(const std::string& path, const std::string& shownPath, const std::string& reason) {
  if (path.find('\0') != std::string::npos) throw AssetLoadException(shownPath, "", reason);
}

std::string ReadAssetFile(const std::string& fullPath, const std::string& shownPath, std::size_t maxBytes) {
  const std::string& shown = shownPath;
  RefuseNulInPath(fullPath, shown, "the path holds a NUL character");
  // Non-blocking, so a named pipe opens at once (and is then refused) instead of waiting for a writer.
  Fd file{::open(fullPath.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY)};
  if (file.fd < 0) {
    // Copied at once, because building the message may change errno.
    const int error = errno;
    // Only ENOENT counts as missing; a path that runs through a regular file gives ENOTDIR and the
    // general error below.
    if (error == ENOENT) throw AssetFileNotFound(shown, "", "file not found");
    throw AssetLoadException(shown, "", std::string("cannot open the file: ") + std::strerror(error));
  }
  struct stat info {};
  if (::fstat(file.fd, &info) != 0)
    throw AssetLoadException(shown, "", std::string("cannot read the file: ") + std::strerror(errno));
  if (!S_ISREG(info.st_mode)) throw AssetLoadException(shown, "", KindOf(info.st_mode) + ", not a file");
  // A file of exactly maxBytes passes. Refusing here also bounds the reserve below.
  if (static_cast<unsigned long long>(info.st_size) > maxBytes)
    throw AssetLoadException(shown, "",
                             "file larger than " + std::to_string(maxBytes) + " bytes (it holds " +
                                 std::to_string(info.st_size) + ")");
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(info.st_size));
  char buffer[16384];
  for (;;) {
    const ssize_t n = ::read(file.fd, buffer, sizeof buffer);
    if (n < 0) {
      // A signal interrupted the read before any data came; try again.
      if (errno == EINTR) continue;
      throw AssetLoadException(shown, "", std::string("cannot read the file: ") + std::strerror(errno));
    }
    // Zero means end of file; a short read does not, so the loop goes on until then.
    if (n == 0) break;
    bytes.append(buffer, static_cast<std::size_t>(n));
    // A file that grows while it is read is held to the same cap.
    if (bytes.size() > maxBytes)
      throw AssetLoadException(shown, "", "file larger than " + std::to_string(maxBytes) + " bytes");
  }
  return bytes;
}

}  // namespace engine

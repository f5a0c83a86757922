#pragma once
#include <filesystem>

namespace engine {

/// One running game per player-data folder: an exclusive lock on the file
/// "antwall.lock" in the folder, held for the object's life. It is the
/// operating system's lock on an open file, so a process that ends in any
/// way (a crash or a kill included) gives it up.
class DataFolderLock {
 public:
  /// The lock file's name inside the folder.
  static constexpr const char* kFileName = "antwall.lock";

  /// Takes the lock at once, never waiting. Throws engine::SystemException
  /// naming the folder when another process holds it, or when the lock file
  /// cannot be made.
  explicit DataFolderLock(const std::filesystem::path& folder);
  ~DataFolderLock();
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

 private:
  int fd_ = -1;
};

}  // namespace engine

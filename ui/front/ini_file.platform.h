// The few file operations the settings file needs that the standard library
// does not offer portably: opening by a path in any script, keeping a file's
// owner when it is replaced, and making sure written bytes have reached the
// disk before the old file is replaced.
#pragma once

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>

namespace vantrel {

// std::fopen on a filesystem path (wide on Windows). Modes as for fopen,
// including "x" (fail if the file exists).
std::FILE* OpenIniFile(const std::filesystem::path& path, const char* mode);

// Flushes a written file to the disk. False when the system reports an error.
bool SyncFileToDisk(std::FILE* file);

// Gives the open `file` the owner and group of the file at `like`, so that a
// file replaced by it keeps them. True when they match afterwards; false when
// they differ and the system does not let this program change them (it is not
// the owner's own process, nor allowed to give files away).
bool TakeOwnerOf(std::FILE* file, const std::filesystem::path& like);

// An advisory lock on a folder, held by this object: every copy of the game
// that writes the settings file takes it first, so writes follow each other.
// Only writers that take it wait for it; nothing else is kept from the folder.
class FolderLock {
 public:
  // Waits up to `patience` for the lock, in turn with other waiters; nothing
  // when it is not had by then, or the folder cannot be opened. On a file
  // system without locks (some network file systems) the lock is given
  // without being held.
  static std::optional<FolderLock> Take(const std::filesystem::path& folder,
                                        std::chrono::milliseconds patience);
  ~FolderLock();
  FolderLock(FolderLock&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
  FolderLock& operator=(FolderLock&&) = delete;
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

 private:
  explicit FolderLock(int fd) : fd_(fd) {}
  int fd_ = -1;
};

// Makes a rename inside `folder` durable (best effort; nothing to do on
// systems that need no such step).
void SyncFolderToDisk(const std::filesystem::path& folder);

}  // namespace vantrel

#include "ui/front/ini_file.platform.h"

#ifdef _WIN32
#include <io.h>

#include <string>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <thread>
#endif

namespace vantrel {

#ifdef _WIN32

std::FILE* OpenIniFile(const std::filesystem::path& path, const char* mode) {
  const std::string narrow(mode);
  return _wfopen(path.c_str(), std::wstring(narrow.begin(), narrow.end()).c_str());
}

bool SyncFileToDisk(std::FILE* file) { return _commit(_fileno(file)) == 0; }

// Files have no owner of the POSIX kind to keep here.
bool TakeOwnerOf(std::FILE*, const std::filesystem::path&) { return true; }

void SyncFolderToDisk(const std::filesystem::path&) {}

// Nothing to hold here; writes of two copies may still meet.
std::optional<FolderLock> FolderLock::Take(const std::filesystem::path&, std::chrono::milliseconds) {
  return FolderLock(-1);
}

FolderLock::~FolderLock() = default;

#else

std::FILE* OpenIniFile(const std::filesystem::path& path, const char* mode) {
  return std::fopen(path.c_str(), mode);
}

bool SyncFileToDisk(std::FILE* file) { return ::fsync(::fileno(file)) == 0; }

bool TakeOwnerOf(std::FILE* file, const std::filesystem::path& like) {
  struct stat wanted {};
  struct stat have {};
  const int fd = ::fileno(file);
  if (::stat(like.c_str(), &wanted) != 0 || ::fstat(fd, &have) != 0) return false;
  if (have.st_uid == wanted.st_uid && have.st_gid == wanted.st_gid) return true;
  return ::fchown(fd, wanted.st_uid, wanted.st_gid) == 0;
}

std::optional<FolderLock> FolderLock::Take(const std::filesystem::path& folder,
                                           std::chrono::milliseconds patience) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  const auto until = std::chrono::steady_clock::now() + patience;
  auto pause = std::chrono::milliseconds(1);
  for (;;) {
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return FolderLock(fd);
    const int error = errno;
    if (error == EINTR) continue;
    if (error != EWOULDBLOCK) {
      // A file system that cannot lock: write as before, unlocked.
      ::close(fd);
      return FolderLock(-1);
    }
    if (std::chrono::steady_clock::now() >= until) {
      ::close(fd);
      return std::nullopt;
    }
    std::this_thread::sleep_for(pause);
    pause = std::min(pause * 2, std::chrono::milliseconds(16));
  }
}

FolderLock::~FolderLock() {
  if (fd_ >= 0) ::close(fd_);  // closing lets go of the lock
}

void SyncFolderToDisk(const std::filesystem::path& folder) {
  const std::filesystem::path dir = folder.empty() ? std::filesystem::path(".") : folder;
  const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

#endif

}  // namespace vantrel

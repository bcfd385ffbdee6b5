#include "ui/front/ini_file.platform.h"

#ifdef _WIN32
#include <io.h>

#include <string>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <condition_variable>
#include <memory>
#include <mutex>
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
  int result = ::flock(fd, LOCK_EX | LOCK_NB);
  while (result != 0 && errno == EINTR) result = ::flock(fd, LOCK_EX | LOCK_NB);
  if (result == 0) return FolderLock(fd);
  if (errno != EWOULDBLOCK) {
    // A file system that cannot lock: write as before, unlocked.
    ::close(fd);
    return FolderLock(-1);
  }

  // Another copy is writing. Waiting in the kernel's queue is fair: a copy
  // that writes again and again cannot keep this one out, as it could one
  // that only looks now and then. The wait runs on a thread of its own so it
  // can be given up; a wait given up lets go of the lock as soon as it has it.
  struct Wait {
    std::mutex mutex;
    std::condition_variable over;
    bool done = false, locked = false, abandoned = false;
  };
  auto wait = std::make_shared<Wait>();
  std::thread([wait, fd] {
    int got = ::flock(fd, LOCK_EX);
    while (got != 0 && errno == EINTR) got = ::flock(fd, LOCK_EX);
    std::lock_guard lock(wait->mutex);
    if (wait->abandoned) {
      ::close(fd);
      return;
    }
    wait->done = true;
    wait->locked = got == 0;
    wait->over.notify_all();
  }).detach();
  std::unique_lock lock(wait->mutex);
  if (!wait->over.wait_for(lock, patience, [&] { return wait->done; })) {
    wait->abandoned = true;
    return std::nullopt;
  }
  if (!wait->locked) {
    ::close(fd);
    return std::nullopt;
  }
  return FolderLock(fd);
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

#include "files/regular_file.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace vantrel {

namespace {

void Say(std::string* why, std::string text) {
  if (why != nullptr) *why = std::move(text);
}

std::string SystemReason(int error) { return std::strerror(error); }

}  // namespace

FileHandle::~FileHandle() {
  if (fd_ >= 0) ::close(fd_);
}

FileHandle& FileHandle::operator=(FileHandle&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = other.Release();
  }
  return *this;
}

std::optional<RegularFile> OpenRegularFile(const std::filesystem::path& path, std::string* why, bool forUpdate) {
  // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer
  // for ever; on a regular file it changes nothing.
  const int fd = ::open(path.c_str(), (forUpdate ? O_RDWR : O_RDONLY) | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    Say(why, SystemReason(errno));
    return std::nullopt;
  }
  RegularFile file{FileHandle(fd)};
  struct stat info {};
  if (::fstat(fd, &info) != 0) {
    Say(why, SystemReason(errno));
    return std::nullopt;
  }
  if (!S_ISREG(info.st_mode)) {
    Say(why, S_ISDIR(info.st_mode) ? "a folder, not a file" : "not a regular file");
    return std::nullopt;
  }
  file.size = static_cast<std::uint64_t>(info.st_size);
  file.modifiedNs = static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec;
  return file;
}

std::optional<std::string> ReadToEnd(const FileHandle& file, std::size_t maxBytes, std::string* why,
                                     std::size_t expectedBytes) {
  // Read straight into the result, sized for what is expected and one byte
  // more (one more shows a file over the bound, or one that grew): a large
  // picture is then copied nowhere on its way in.
  std::string bytes(std::min(expectedBytes, maxBytes) + 1, '\0');
  std::size_t used = 0;
  for (;;) {
    if (used == bytes.size()) {
      if (used > maxBytes) {
        Say(why, "larger than " + std::to_string(maxBytes) + " bytes");
        return std::nullopt;
      }
      bytes.resize(std::min(maxBytes + 1, std::max<std::size_t>(used * 2, 65536)));
    }
    const ssize_t got = ::read(file.Fd(), bytes.data() + used, bytes.size() - used);
    if (got < 0) {
      if (errno == EINTR) continue;
      Say(why, SystemReason(errno));
      return std::nullopt;
    }
    if (got == 0) {
      bytes.resize(used);
      return bytes;
    }
    used += static_cast<std::size_t>(got);
  }
}

std::optional<std::string> ReadRegularFile(const std::filesystem::path& path, std::size_t maxBytes,
                                           std::string* why) {
  std::optional<RegularFile> file = OpenRegularFile(path, why);
  if (!file) return std::nullopt;
  if (file->size > maxBytes) {
    Say(why, "larger than " + std::to_string(maxBytes) + " bytes");
    return std::nullopt;
  }
  return ReadToEnd(file->handle, maxBytes, why, static_cast<std::size_t>(file->size));
}

long long ReadAt(const FileHandle& file, std::uint64_t offset, void* into, std::size_t count) {
  std::size_t done = 0;
  auto* to = static_cast<char*>(into);
  while (done < count) {
    const ssize_t got = ::pread(file.Fd(), to + done, count - done, static_cast<off_t>(offset + done));
    if (got < 0) {
      if (errno == EINTR) continue;
      return -1;
    }
    if (got == 0) break;
    done += static_cast<std::size_t>(got);
  }
  return static_cast<long long>(done);
}

bool ReadExactlyAt(const FileHandle& file, std::uint64_t offset, void* into, std::size_t count) {
  return ReadAt(file, offset, into, count) == static_cast<long long>(count);
}

MappedFile::~MappedFile() {
  if (data_ != nullptr) ::munmap(const_cast<unsigned char*>(data_), size_);
}

void MappedFile::Release() const {
  if (data_ != nullptr) ::madvise(const_cast<unsigned char*>(data_), size_, MADV_DONTNEED);
}

MappedFile::MappedFile(MappedFile&& other) noexcept : data_(other.data_), size_(other.size_) {
  other.data_ = nullptr;
  other.size_ = 0;
}

MappedFile& MappedFile::operator=(MappedFile&& other) noexcept {
  if (this != &other) {
    if (data_ != nullptr) ::munmap(const_cast<unsigned char*>(data_), size_);
    data_ = other.data_;
    size_ = other.size_;
    other.data_ = nullptr;
    other.size_ = 0;
  }
  return *this;
}

std::optional<MappedFile> MapRegularFile(const std::filesystem::path& path, std::size_t maxBytes, std::string* why) {
  std::optional<RegularFile> file = OpenRegularFile(path, why);
  if (!file) return std::nullopt;
  if (file->size == 0 || file->size > maxBytes) {
    Say(why, file->size == 0 ? "empty" : "larger than " + std::to_string(maxBytes) + " bytes");
    return std::nullopt;
  }
  const auto size = static_cast<std::size_t>(file->size);
  void* data = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, file->handle.Fd(), 0);
  if (data == MAP_FAILED) {
    Say(why, SystemReason(errno));
    return std::nullopt;
  }
  // Read one page here, one there: without this, the system reads ahead (here
  // up to 8 MiB) at the first touch and maps all it read, which then counts
  // as the program's memory though nothing of it is used.
  ::madvise(data, size, MADV_RANDOM);
  // The mapping stays when the descriptor is closed.
  return MappedFile(static_cast<const unsigned char*>(data), size);
}

}  // namespace vantrel

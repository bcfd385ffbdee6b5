// Opening and reading the game's own files (pictures, sounds, the settings
// file) the one safe way: never blocking (a FIFO or a device in a file's place
// fails at once instead of waiting for a writer), only a regular file, and
// never more bytes than the caller's bound for that kind of file. A file that
// fails any of this is reported with the reason, for the caller to name.
//
// Plain C++ on the POSIX calls, without Qt, so the settings reader can be
// fuzzed on its own.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace vantrel {

// An open file descriptor, closed with this object.
class FileHandle {
 public:
  FileHandle() = default;
  explicit FileHandle(int fd) : fd_(fd) {}
  ~FileHandle();
  FileHandle(FileHandle&& other) noexcept : fd_(other.Release()) {}
  FileHandle& operator=(FileHandle&& other) noexcept;
  FileHandle(const FileHandle&) = delete;
  FileHandle& operator=(const FileHandle&) = delete;

  int Fd() const { return fd_; }
  bool IsOpen() const { return fd_ >= 0; }
  int Release() {
    const int fd = fd_;
    fd_ = -1;
    return fd;
  }

 private:
  int fd_ = -1;
};

// A regular file, open for reading, with what fstat said about it once open.
struct RegularFile {
  FileHandle handle;
  std::uint64_t size = 0;
  std::int64_t modifiedNs = 0;  // modification time, nanoseconds since the epoch
};

// Opens `path` for reading without blocking; nothing (and the reason in
// `why`) when it cannot be opened or is not a regular file once open (a
// folder, a FIFO, a device, a socket). `forUpdate` opens it for reading and
// writing, which proves it may be changed.
std::optional<RegularFile> OpenRegularFile(const std::filesystem::path& path, std::string* why = nullptr,
                                           bool forUpdate = false);

// The whole of the regular file at `path`, when it holds at most `maxBytes`;
// otherwise nothing, with the reason. A file that grows while it is read
// past the bound is refused too: at most `maxBytes` + 1 bytes are ever read.
std::optional<std::string> ReadRegularFile(const std::filesystem::path& path, std::size_t maxBytes,
                                           std::string* why = nullptr);

// Reads the bytes of `file` from its position to its end, at most `maxBytes`
// of them; nothing when there are more or the system reports an error.
// `expectedBytes` (the file's size, when known) only sizes the first read.
std::optional<std::string> ReadToEnd(const FileHandle& file, std::size_t maxBytes, std::string* why = nullptr,
                                     std::size_t expectedBytes = 0);

// Reads exactly `count` bytes at `offset`; false at the end of the file or on
// an error.
bool ReadExactlyAt(const FileHandle& file, std::uint64_t offset, void* into, std::size_t count);

// Reads up to `count` bytes at `offset`; how many were read, or -1 on an error.
long long ReadAt(const FileHandle& file, std::uint64_t offset, void* into, std::size_t count);

// A regular file mapped into memory, read-only, unmapped with this object.
// Nothing is read when it is mapped: a page is read from the disk when it is
// first touched, that page and no more (the mapping is read at random), so
// mapping a large file costs a few system calls and reading a part of it
// takes that part's room.
class MappedFile {
 public:
  MappedFile() = default;
  ~MappedFile();
  MappedFile(MappedFile&& other) noexcept;
  MappedFile& operator=(MappedFile&& other) noexcept;
  MappedFile(const MappedFile&) = delete;
  MappedFile& operator=(const MappedFile&) = delete;

  const unsigned char* Data() const { return data_; }
  std::size_t Size() const { return size_; }
  // Lets go of the pages read so far: they stay in the system's file cache
  // (the next touch maps them again), but no longer count as this program's
  // memory. The system may have mapped far more than was touched (a whole
  // large page of its cache for one byte).
  void Release() const;

 private:
  friend std::optional<MappedFile> MapRegularFile(const std::filesystem::path&, std::size_t, std::string*);
  MappedFile(const unsigned char* data, std::size_t size) : data_(data), size_(size) {}
  const unsigned char* data_ = nullptr;
  std::size_t size_ = 0;
};

// The regular file at `path` mapped, opened as OpenRegularFile opens it, when
// it holds at least one byte and at most `maxBytes`; otherwise nothing, with
// the reason.
std::optional<MappedFile> MapRegularFile(const std::filesystem::path& path, std::size_t maxBytes,
                                         std::string* why = nullptr);

}  // namespace vantrel

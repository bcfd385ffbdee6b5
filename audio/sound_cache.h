// Decoded sounds kept by path, so that opening a sound again (every effect,
// every restart of the music) reads and decodes nothing. An entry is used
// only while the file still has the size and modification time it was read
// with; a changed file is read afresh. A file that could not be decoded is
// remembered as such until it changes, so a broken effect is not re-read at
// every shot.
//
// Memory: the cache holds at most `budgetBytes` of decoded samples (default
// kSoundCacheBudgetBytes) plus whatever is playing at the moment: sounds that
// nobody plays are dropped, least recently used first, once the total is over
// the budget (checked at every read and at every Trim). Samples are held in
// the device's format (44.1 kHz, 16-bit stereo: 176,400 bytes a second of
// sound). The default keeps one piece of the game's music (about 13 MB) and
// its five effects (about 1 MB), not both pieces of music at once.
//
// Needs the audio device to be open (SdlAudioDevice): SDL_mixer decodes into
// the device's format.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

struct Mix_Chunk;

namespace vantrel {

inline constexpr std::size_t kSoundCacheBudgetBytes = 16u * 1024u * 1024u;
// The largest file the game will read as a sound.
inline constexpr std::uintmax_t kMaxSoundFileBytes = 256u * 1024u * 1024u;

// What identifies one version of a file on disk.
struct FileStamp {
  std::uintmax_t size = 0;
  std::int64_t modifiedNs = 0;
  bool operator==(const FileStamp&) const = default;
};

// The stamp of a regular file; nothing for a missing file or a folder.
std::optional<FileStamp> StampOf(const std::string& path);

class SoundCache {
 public:
  using Chunk = std::shared_ptr<Mix_Chunk>;

  explicit SoundCache(std::size_t budgetBytes = kSoundCacheBudgetBytes);
  ~SoundCache();
  SoundCache(const SoundCache&) = delete;
  SoundCache& operator=(const SoundCache&) = delete;

  // The decoded sound of the file (paths are UTF-8), read only when it is not
  // cached or has changed on disk; nullptr for a missing, oversized or
  // undecodable file.
  Chunk Get(const std::string& path);
  // True when Get(path) would read nothing.
  bool IsFresh(const std::string& path) const;
  // Drops everything nobody plays (all of it at shut-down).
  void Clear();
  // Drops sounds nobody plays until the cache is within its budget.
  void Trim();

  std::size_t HeldBytes() const;
  // How many times a file has been read and decoded.
  int Reads() const { return reads_; }

 private:
  struct Entry {
    FileStamp stamp;
    Chunk chunk;  // null: the file could not be decoded
    std::uint64_t lastUse = 0;
  };

  std::size_t budget_;
  std::map<std::string, Entry> entries_;
  std::uint64_t clock_ = 0;
  int reads_ = 0;
};

}  // namespace vantrel

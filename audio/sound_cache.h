// Decoded sounds kept by path, so that opening a sound again (every effect,
// every shot) reads and decodes nothing. An entry is used only while the file
// still has the size and modification time it was read with; a changed file
// is read afresh. A file that could not be decoded is remembered as such
// until it changes, so a broken effect is not re-read at every shot.
//
// Only short sounds are kept: a sound longer than `streamAboveBytes` decoded
// (default kStreamAboveBytes, about 12 s; the game's music) is handed out as
// a stream instead (StreamPlayback, playback.h), decoded as it plays, so a
// piece of music is never held decoded, however long it is.
//
// A file is decoded a piece at a time (sound_decoding.h): Prepare() does at
// most one piece, so the window thread is never held longer than that; Get()
// runs the pieces back to back for a caller that wants the sound at once.
//
// Memory: the cache holds at most `budgetBytes` of decoded samples (default
// kSoundCacheBudgetBytes) plus whatever is playing or being decoded: sounds
// that nobody plays are dropped, least recently used first, once the total is
// over the budget (checked at every decode and at every Trim). Samples are
// held in the device's format (44.1 kHz, 16-bit stereo: 176,400 bytes a second
// of sound). The default keeps the game's five effects (about 1 MB).
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "audio/sound_decoding.h"

namespace vantrel {

inline constexpr std::size_t kSoundCacheBudgetBytes = 4u * 1024u * 1024u;
inline constexpr std::size_t kStreamAboveBytes = 2u * 1024u * 1024u;

class SoundCache {
 public:
  using Chunk = SoundChunk;

  enum class State { Ready, Decoding, Broken, Stream };
  struct Prepared {
    State state = State::Broken;
    Chunk chunk;                          // when Ready
    std::unique_ptr<WavePieces> stream;  // when Stream: the file opened, nothing decoded
  };

  explicit SoundCache(std::size_t budgetBytes = kSoundCacheBudgetBytes,
                      std::size_t streamAboveBytes = kStreamAboveBytes);
  ~SoundCache();
  SoundCache(const SoundCache&) = delete;
  SoundCache& operator=(const SoundCache&) = delete;

  // The format sounds are decoded into: the audio device's (when not set, the
  // mixer's output's, once it is open). A change drops everything decoded for
  // the old one.
  void SetFormat(const DeviceFormat& format);
  const DeviceFormat& Format() const { return format_; }

  // Brings the file (paths are UTF-8) one piece closer to decoded: Ready with
  // the sound when it is cached and unchanged or has just been finished,
  // Decoding while pieces remain, Stream with the opened file for a long
  // sound, Broken for a missing, oversized or undecodable file.
  Prepared Prepare(const std::string& path);
  // A file found broken while it was streamed: it is not opened again until
  // it changes.
  void RememberBroken(const std::string& path, const FileStamp& stamp);
  // The decoded sound, every piece decoded now if need be; nullptr when broken
  // or too long to keep.
  Chunk Get(const std::string& path);
  // True when Get(path) would read nothing.
  bool IsFresh(const std::string& path) const;
  // Drops everything nobody plays, and every decoding (all of it at shut-down).
  void Clear();
  // Drops every decoding not yet done; what is decoded stays.
  void StopDecoding();
  // Drops sounds nobody plays until the cache is within its budget.
  void Trim();

  std::size_t HeldBytes() const;
  // How many times a file has been opened to be decoded.
  int Reads() const { return reads_; }

 private:
  struct Entry {
    FileStamp stamp;
    Chunk chunk;  // null: not decoded (yet)
    std::unique_ptr<SoundDecoding> decoding;  // while pieces remain
    std::uint64_t lastUse = 0;
  };

  std::size_t budget_;
  std::size_t streamAbove_;
  DeviceFormat format_;
  std::map<std::string, Entry> entries_;
  std::uint64_t clock_ = 0;
  int reads_ = 0;
};

}  // namespace vantrel

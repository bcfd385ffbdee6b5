// Decoding one sound file into the audio device's format, a piece at a time,
// so that no decode holds the window thread for longer than one piece: each
// step reads at most kPieceInputBytes of the file and gives at most about
// kPieceOutputBytes of sound. SDL decodes each piece (a few whole blocks of
// the file's samples, handed to SDL's WAVE reader as a file of their own)
// and SDL's audio stream converts it to the device's rate, sample format and
// channels, carrying its resampling from piece to piece.
//
// The file is opened once, without blocking and only as a regular file, and
// must be a RIFF WAVE file (wave_file.h) no larger than kMaxSoundFileBytes
// whose sound, converted, takes at most kMaxSoundSeconds; that is known from
// its headers before anything is decoded, and the memory for it is taken
// once. Nothing needs the audio device to be open: only its format.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "audio/wave_file.h"
#include "files/regular_file.h"

struct Mix_Chunk;
struct _SDL_AudioStream;

namespace vantrel {

// A decoded sound as SDL_mixer plays it; freed when the last holder lets go.
using SoundChunk = std::shared_ptr<Mix_Chunk>;

// The audio device's format, which decoded sounds are kept in.
struct DeviceFormat {
  int rate = 0;
  std::uint16_t sampleFormat = 0;  // an SDL_AudioFormat
  int channels = 0;
  int FrameBytes() const;
  bool operator==(const DeviceFormat&) const = default;
};

// What identifies one version of a file on disk.
struct FileStamp {
  std::uintmax_t size = 0;
  std::int64_t modifiedNs = 0;
  bool operator==(const FileStamp&) const = default;
};

// The stamp of a regular file; nothing for a missing file or anything else.
std::optional<FileStamp> StampOf(const std::string& path);

class SoundDecoding {
 public:
  static constexpr std::size_t kPieceInputBytes = 256 * 1024;
  static constexpr std::size_t kPieceOutputBytes = 1024 * 1024;

  enum class Progress { Busy, Done, Broken };

  // Opens the file and reads its headers (no decoding yet). Broken() is true
  // at once for a file that is missing, not a regular file, too large, not an
  // accepted RIFF WAVE file or too long.
  SoundDecoding(const std::string& path, const DeviceFormat& device);
  ~SoundDecoding();
  SoundDecoding(const SoundDecoding&) = delete;
  SoundDecoding& operator=(const SoundDecoding&) = delete;

  // Decodes the next piece.
  Progress Step();
  bool Broken() const { return broken_; }
  // The file's stamp when it was opened.
  const FileStamp& Stamp() const { return stamp_; }
  // The decoded sound, once Step() has said Done; the decoding is then empty.
  SoundChunk TakeResult();

 private:
  Progress Fail();
  bool Drain();

  RegularFile file_;
  FileStamp stamp_;
  WaveLayout layout_;
  DeviceFormat device_;
  bool broken_ = false;
  std::uint64_t blocksDone_ = 0;
  std::uint64_t blocksPerStep_ = 1;
  _SDL_AudioStream* stream_ = nullptr;
  std::vector<std::uint8_t> piece_;  // one piece, as a WAVE file of its own
  std::uint64_t framesIn_ = 0;       // frames handed to the converter
  int sourceRate_ = 0;
  std::uint8_t* out_ = nullptr;      // the decoded sound, SDL_malloc'ed
  std::size_t outBytes_ = 0;
  std::size_t outCapacity_ = 0;
  std::size_t outLimit_ = 0;
};

}  // namespace vantrel

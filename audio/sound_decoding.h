// Decoding one sound file into the audio device's format, a piece at a time:
// each piece is a few whole blocks of the file's samples, handed to SDL's
// WAVE reader as a file of its own, and SDL's audio stream converts it to
// the device's rate, sample format and channels, carrying its resampling
// from piece to piece.
//
// The file is opened once, without blocking and only as a regular file, and
// must be a RIFF WAVE file (wave_file.h) no larger than kMaxSoundFileBytes
// whose sound, converted, takes at most kMaxSoundSeconds; that is known from
// its headers before anything is decoded. Nothing needs the audio device to
// be open: only its format.
//
// Two ways to use the pieces:
// - SoundDecoding decodes a short sound whole into memory, one piece per
//   step, so no decode holds the window thread for longer than one piece (at
//   most kPieceInputBytes read, about kPieceOutputBytes given);
// - SoundStream (sound_stream.h) decodes a long one as it plays, on the audio
//   thread, a small piece at a time, so a piece of music is never held
//   decoded.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "audio/wave_file.h"
#include "files/regular_file.h"

struct _SDL_AudioStream;

namespace vantrel {

// A decoded sound in the device's format; freed when the last holder lets go.
struct DecodedSound {
  DecodedSound() = default;
  ~DecodedSound();
  DecodedSound(const DecodedSound&) = delete;
  DecodedSound& operator=(const DecodedSound&) = delete;

  std::uint8_t* samples = nullptr;  // SDL_malloc'ed
  std::size_t bytes = 0;
};
using SoundChunk = std::shared_ptr<const DecodedSound>;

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

// One sound file read a piece at a time into SDL's converter.
class WavePieces {
 public:
  // Opens the file and reads its headers (no decoding yet). Broken() is true
  // at once for a file that is missing, not a regular file, too large, not an
  // accepted RIFF WAVE file or too long.
  WavePieces(const std::string& path, const DeviceFormat& device);
  ~WavePieces();
  WavePieces(const WavePieces&) = delete;
  WavePieces& operator=(const WavePieces&) = delete;

  bool Broken() const { return broken_; }
  const FileStamp& Stamp() const { return stamp_; }
  // The bytes the whole sound takes converted (from its headers; bounded).
  std::uint64_t ConvertedSize() const { return convertedSize_; }
  // How many blocks make a piece within both bounds (at least one block).
  std::uint64_t BlocksPerPiece(std::size_t inputBytes, std::size_t outputBytes) const;

  // Reads and decodes the next `blocks` blocks (at most what is left) into
  // the converter; after the last, lets the converter give everything. False,
  // and broken from then on, when the file or SDL fails.
  bool DecodeNext(std::uint64_t blocks);
  // Every block has been decoded.
  bool AllDecoded() const { return blocksDone_ >= layout_.blocks; }
  // Converted bytes that Take can give now.
  std::size_t Ready();
  // Takes up to `count` bytes of converted sound, never past the sound's end
  // nor past its bound; returns how many (0 on failure, and broken).
  std::size_t Take(std::uint8_t* into, std::size_t count);
  // Every byte of the sound has been taken.
  bool Finished() { return AllDecoded() && Ready() == 0; }

 private:
  bool Fail();

  RegularFile file_;
  FileStamp stamp_;
  WaveLayout layout_;
  DeviceFormat device_;
  bool broken_ = false;
  std::uint64_t convertedSize_ = 0;
  std::uint64_t limit_ = 0;  // the most that may be given, with room for the resampler's rounding
  std::uint64_t blocksDone_ = 0;
  _SDL_AudioStream* stream_ = nullptr;
  std::vector<std::uint8_t> piece_;  // one piece, as a WAVE file of its own
  std::uint64_t framesIn_ = 0;       // frames handed to the converter
  int sourceRate_ = 0;
  std::uint64_t given_ = 0;          // bytes taken so far
};

// A short sound decoded whole into memory, a piece a step.
class SoundDecoding {
 public:
  static constexpr std::size_t kPieceInputBytes = 256 * 1024;
  static constexpr std::size_t kPieceOutputBytes = 1024 * 1024;

  enum class Progress { Busy, Done, Broken };

  SoundDecoding(const std::string& path, const DeviceFormat& device);
  ~SoundDecoding();
  SoundDecoding(const SoundDecoding&) = delete;
  SoundDecoding& operator=(const SoundDecoding&) = delete;

  // Decodes the next piece.
  Progress Step();
  bool Broken() const { return pieces_->Broken(); }
  const FileStamp& Stamp() const { return pieces_->Stamp(); }
  std::uint64_t ConvertedSize() const { return pieces_->ConvertedSize(); }
  // The decoded sound, once Step() has said Done; the decoding is then empty.
  SoundChunk TakeResult();
  // The file, for a sound that is to be streamed instead (nothing decoded yet).
  std::unique_ptr<WavePieces> TakePieces() { return std::move(pieces_); }

 private:
  Progress Fail();

  std::unique_ptr<WavePieces> pieces_;
  std::uint64_t blocksPerStep_ = 1;
  std::unique_ptr<DecodedSound> out_;
  std::size_t capacity_ = 0;
};

}  // namespace vantrel

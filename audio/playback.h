// One sound as the audio thread mixes it: either a short sound decoded in
// memory (the effects) or a long one decoded as it plays (the music), so a
// piece of music is never held decoded; both sound together, any number of
// them, each added to the device's buffer with SDL's own mixing function.
//
// The window thread makes a playback and hands it to the device; from then
// on only the audio thread touches it, until the device lets go of it (under
// SDL's lock of the device). Whether it has ended, or broke on the way, is
// read by the window thread at any moment.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "audio/sound_decoding.h"

namespace vantrel {

class Playback {
 public:
  virtual ~Playback() = default;
  // Audio thread: adds the next `count` bytes of the sound (in the device's
  // format) to `out`; once the sound is over, Ended() is true and nothing
  // more is added.
  virtual void MixInto(std::uint8_t* out, std::size_t count, const DeviceFormat& format) = 0;
  bool Ended() const { return ended_.load(std::memory_order_acquire); }
  // The sound could not be decoded to its end (a file broken past its start).
  bool Broken() const { return broken_.load(std::memory_order_acquire); }

 protected:
  std::atomic<bool> ended_{false};
  std::atomic<bool> broken_{false};
};

// A sound decoded whole, played from memory.
class MemoryPlayback final : public Playback {
 public:
  explicit MemoryPlayback(SoundChunk sound) : sound_(std::move(sound)) {}
  void MixInto(std::uint8_t* out, std::size_t count, const DeviceFormat& format) override;

 private:
  SoundChunk sound_;
  std::size_t at_ = 0;
};

// A long sound decoded as it plays, a small piece at a time, from its file.
class StreamPlayback final : public Playback {
 public:
  // A piece decoded on the audio thread: at most 16 KiB of the file (a few
  // blocks of compressed sound), about 64 KiB of sound given.
  static constexpr std::size_t kPieceInputBytes = 16 * 1024;
  static constexpr std::size_t kPieceOutputBytes = 64 * 1024;

  explicit StreamPlayback(std::unique_ptr<WavePieces> pieces);
  // Window thread, before the playback is handed to the device: decodes the
  // first piece; false for a file whose samples are broken from the start.
  bool Begin();
  const FileStamp& Stamp() const { return pieces_->Stamp(); }
  void MixInto(std::uint8_t* out, std::size_t count, const DeviceFormat& format) override;

 private:
  std::unique_ptr<WavePieces> pieces_;
  std::uint64_t blocksPerPiece_;
  std::vector<std::uint8_t> scratch_;  // one buffer's worth of sound
};

}  // namespace vantrel

/*
 * Mixes each sound's next bytes into the device buffer on the audio thread. A memory playback
 * moves an offset through its decoded chunk. A stream playback first fills a scratch buffer from
 * its decoded pieces, decoding more whenever it runs short, and then mixes that buffer in a single
 * call.
 */
#include "audio/playback.h"

#include <SDL.h>

#include <algorithm>

namespace vantrel {

void MemoryPlayback::MixInto(std::uint8_t* out, std::size_t count, const DeviceFormat& format) {
  if (Ended()) return;
  // Clamped to what is left. With 8192 bytes asked and 3000 left, only 3000 are added and the
  // sound ends.
  const std::size_t n = std::min(count, sound_->bytes - at_);
  SDL_MixAudioFormat(out, sound_->samples + at_, format.sampleFormat, Uint32(n), SDL_MIX_MAXVOLUME);
  at_ += n;
  if (at_ >= sound_->bytes) ended_.store(true, std::memory_order_release);
}

StreamPlayback::StreamPlayback(std::unique_ptr<WavePieces> pieces)
    : pieces_(std::move(pieces)), blocksPerPiece_(pieces_->BlocksPerPiece(kPieceInputBytes, kPieceOutputBytes)) {
  scratch_.reserve(kPieceOutputBytes);
}

bool StreamPlayback::Begin() { return !pieces_->Broken() && pieces_->DecodeNext(blocksPerPiece_); }

void StreamPlayback::MixInto(std::uint8_t* out, std::size_t count, const DeviceFormat& format) {
  if (Ended()) return;
  if (scratch_.size() < count) scratch_.resize(count);
  std::size_t filled = 0;
  while (filled < count) {
    filled += pieces_->Take(scratch_.data() + filled, count - filled);
    // The loop stops when the buffer is full, when the file broke, or when nothing is left to
    // decode. A failed DecodeNext also stops it, and only the bytes filled so far are mixed.
    if (filled == count || pieces_->Broken() || pieces_->AllDecoded()) break;
    if (!pieces_->DecodeNext(blocksPerPiece_)) break;
  }
  if (filled > 0) SDL_MixAudioFormat(out, scratch_.data(), format.sampleFormat, Uint32(filled), SDL_MIX_MAXVOLUME);
  if (pieces_->Broken()) broken_.store(true, std::memory_order_release);
  if (pieces_->Broken() || pieces_->Finished()) ended_.store(true, std::memory_order_release);
}

}  // namespace vantrel

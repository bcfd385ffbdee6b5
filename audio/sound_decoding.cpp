/*
 * Turns one WAVE file into samples in the device's format, a few blocks at a time. WavePieces
 * reads the headers once, when it is built; each DecodeNext then wraps the next blocks in a WAVE
 * image of their own for SDL_LoadWAV_RW and pushes the result into one SDL audio stream. Ready and
 * Take hand out the converted bytes, cut at the sound's computed end and at its limit.
 * SoundDecoding drives this: each Step takes the whole output buffer once, decodes one piece and
 * drains everything ready into the buffer, until Done or Broken. TakeResult then hands the buffer
 * over as a shared chunk.
 */
#include "audio/sound_decoding.h"

#include <SDL.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstring>

namespace vantrel {

namespace {

// Writes v little-endian into b[at..at+3]; b must already be that long, which DecodeNext's assign
// ensures.
void PutLe32(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + std::size_t(i)] = std::uint8_t(v >> (8 * i));
}

// The bytes `frames` frames at `fromRate` take once converted to `device`
// (rounded up).
std::uint64_t ConvertedBytes(std::uint64_t frames, std::uint64_t fromRate, const DeviceFormat& device) {
  if (fromRate == 0) return 0;
  // Frames are rounded up at the device rate before the multiply: 3 frames at 48,000 Hz to 44,100
  // Hz with 4-byte frames give 132,300/48,000 rounded up, 3 frames, 12 bytes.
  return (frames * std::uint64_t(device.rate) + fromRate - 1) / fromRate * std::uint64_t(device.FrameBytes());
}

}  // namespace

// The samples come from SDL_malloc or SDL_realloc in SoundDecoding::Step, so they go back through
// SDL_free.
DecodedSound::~DecodedSound() { SDL_free(samples); }

int DeviceFormat::FrameBytes() const { return channels * int(SDL_AUDIO_BITSIZE(sampleFormat)) / 8; }

std::optional<FileStamp> StampOf(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
  // The time is folded into nanoseconds, so a rewrite within the same second can still change the
  // stamp.
  return FileStamp{static_cast<std::uintmax_t>(info.st_size),
                   static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec};
}

WavePieces::WavePieces(const std::string& path, const DeviceFormat& device) : device_(device) {
  std::optional<RegularFile> file = OpenRegularFile(path);
  // The rate and frame size are checked here, so the later divisions by them are never by zero.
  if (!file || file->size > kMaxSoundFileBytes || device.rate <= 0 || device.FrameBytes() <= 0) {
    broken_ = true;
    return;
  }
  file_ = std::move(*file);
  // The stamp is set as soon as the file is open, so a file refused below for its layout still
  // carries its real stamp.
  stamp_ = FileStamp{file_.size, file_.modifiedNs};
  const ReadAtFunction read = [this](std::uint64_t offset, void* into, std::size_t count) {
    return ReadExactlyAt(file_.handle, offset, into, count);
  };
  std::optional<WaveLayout> layout = ReadWaveLayout(read, file_.size);
  const auto frameBytes = std::uint32_t(device.FrameBytes());
  // Computed in 64 bits; at 44.1 kHz stereo 16-bit, each second allowed is 176,400 bytes.
  const std::uint64_t most = std::uint64_t(kMaxSoundSeconds) * std::uint32_t(device.rate) * frameBytes;
  if (!layout || layout->DecodedBytes(std::uint32_t(device.rate), frameBytes) > most) {
    broken_ = true;
    return;
  }
  layout_ = std::move(*layout);
  // SoundDecoding sizes its whole output from this, before any decoding.
  convertedSize_ = ConvertedBytes(layout_.Frames(), layout_.rate, device);
  // Room for the resampler's rounding; a file that gives more than its
  // headers said is broken.
  limit_ = convertedSize_ + 65536;
}

WavePieces::~WavePieces() {
  if (stream_ != nullptr) SDL_FreeAudioStream(stream_);
}

std::uint64_t WavePieces::BlocksPerPiece(std::size_t inputBytes, std::size_t outputBytes) const {
  if (broken_) return 1;
  const std::uint64_t outPerBlock = std::max<std::uint64_t>(1, ConvertedBytes(layout_.framesPerBlock, layout_.rate, device_));
  // Worked example: 22,050 Hz 16-bit stereo PCM has 4-byte blocks, and each block converts to 8
  // bytes at 44.1 kHz stereo. The input bound allows 65,536 blocks and the output bound 131,072,
  // so a piece is 65,536 blocks.
  return std::max<std::uint64_t>(1, std::min(inputBytes / layout_.blockBytes, outputBytes / outPerBlock));
}

bool WavePieces::Fail() {
  broken_ = true;
  if (stream_ != nullptr) SDL_FreeAudioStream(stream_);
  stream_ = nullptr;
  // Swapping with an empty vector releases the capacity, so a broken file holds no piece buffer.
  std::vector<std::uint8_t>().swap(piece_);
  return false;
}

bool WavePieces::DecodeNext(std::uint64_t wanted) {
  if (broken_) return false;
  if (AllDecoded()) return true;
  // The next blocks, as a WAVE file of their own: SDL reads every layout it
  // knows block by block, so each piece decodes alone.
  const std::uint64_t blocks = std::clamp<std::uint64_t>(wanted, 1, layout_.blocks - blocksDone_);
  const auto dataBytes = std::size_t(blocks * layout_.blockBytes);
  // The format body is padded to an even length, as RIFF chunks are: a 19-byte body takes 20
  // bytes.
  const std::size_t format = layout_.formatChunk.size() + (layout_.formatChunk.size() & 1);
  // The RIFF header, the fmt header, the body and the data header: with a 16-byte PCM body, 44
  // bytes.
  const std::size_t header = 12 + 8 + format + 8;
  piece_.assign(header + dataBytes, 0);
  std::memcpy(piece_.data(), "RIFF", 4);
  PutLe32(piece_, 4, std::uint32_t(piece_.size() - 8));
  std::memcpy(piece_.data() + 8, "WAVEfmt ", 8);
  PutLe32(piece_, 16, std::uint32_t(layout_.formatChunk.size()));
  std::memcpy(piece_.data() + 20, layout_.formatChunk.data(), layout_.formatChunk.size());
  std::memcpy(piece_.data() + 20 + format, "data", 4);
  PutLe32(piece_, 24 + format, std::uint32_t(dataBytes));
  // The offset follows blocksDone_, so blocks are read in order and each block once.
  const std::uint64_t from = layout_.dataAt + blocksDone_ * layout_.blockBytes;
  // A file cut short since its headers were read is broken.
  if (!ReadExactlyAt(file_.handle, from, piece_.data() + header, dataBytes)) return Fail();

  SDL_AudioSpec got{};
  Uint8* samples = nullptr;
  Uint32 length = 0;
  SDL_RWops* piece = SDL_RWFromConstMem(piece_.data(), int(piece_.size()));
  if (SDL_LoadWAV_RW(piece, 1, &got, &samples, &length) == nullptr) return Fail();
  // One converter is kept for the whole file, built from the first piece's spec, so resampling
  // runs across piece boundaries as if the sound were one piece.
  if (stream_ == nullptr) {
    stream_ = SDL_NewAudioStream(got.format, got.channels, got.freq, device_.sampleFormat,
                                 Uint8(device_.channels), device_.rate);
    sourceRate_ = got.freq;
  }
  // frameBytes is checked before it divides length below.
  const int frameBytes = got.channels * int(SDL_AUDIO_BITSIZE(got.format)) / 8;
  const bool put =
      stream_ != nullptr && frameBytes > 0 && SDL_AudioStreamPut(stream_, samples, int(length)) == 0;
  SDL_FreeWAV(samples);
  if (!put) return Fail();
  framesIn_ += length / std::uint32_t(frameBytes);
  blocksDone_ += blocks;
  if (AllDecoded()) {
    // SDL's converter keeps the last frames back for its resampling and lets
    // them go at a flush only after a partly filled packet: a tenth of a
    // second of silence behind the sound brings them out, and is cut off again.
    const std::vector<std::uint8_t> silence(std::size_t(sourceRate_ / 10 + 1) * std::size_t(frameBytes),
                                            got.format == AUDIO_U8 ? 0x80 : 0);
    if (SDL_AudioStreamPut(stream_, silence.data(), int(silence.size())) != 0) return Fail();
    if (SDL_AudioStreamFlush(stream_) != 0) return Fail();
    std::vector<std::uint8_t>().swap(piece_);
  }
  return true;
}

std::size_t WavePieces::Ready() {
  if (broken_ || stream_ == nullptr) return 0;
  const int available = SDL_AudioStreamAvailable(stream_);
  if (available < 0) {
    Fail();
    return 0;
  }
  std::uint64_t ready = std::uint64_t(available);
  if (AllDecoded()) {
    // The sound ends where its frames end: what the flush brought out past
    // that is the silence put behind it.
    const std::uint64_t end = ConvertedBytes(framesIn_, std::uint64_t(sourceRate_), device_);
    // Example: 22,050 frames at 22,050 Hz end at 176,400 converted bytes; with 176,000 already
    // given, at most 400 more are ready.
    ready = std::min(ready, end > given_ ? end - given_ : 0);
  }
  const auto frame = std::uint64_t(device_.FrameBytes());
  // Rounded down to whole frames: 403 bytes at 4 a frame give 400.
  return std::size_t(ready / frame * frame);
}

std::size_t WavePieces::Take(std::uint8_t* into, std::size_t count) {
  const auto frame = std::size_t(device_.FrameBytes());
  const std::size_t wanted = std::min(count, Ready()) / frame * frame;
  if (wanted == 0) return 0;
  const int got = SDL_AudioStreamGet(stream_, into, int(wanted));
  given_ += got > 0 ? std::uint64_t(got) : 0;
  // given_ counts every byte handed out, so a sound that gives more than its headers allow is
  // failed.
  if (got <= 0 || given_ > limit_) {  // SDL failed, or longer than its headers said
    Fail();
    return 0;
  }
  return std::size_t(got);
}

// pieces_ is declared first and so built first, which blocksPerStep_ relies on; a broken file
// gives 1.
SoundDecoding::SoundDecoding(const std::string& path, const DeviceFormat& device)
    : pieces_(std::make_unique<WavePieces>(path, device)),
      blocksPerStep_(pieces_->BlocksPerPiece(kPieceInputBytes, kPieceOutputBytes)) {}

SoundDecoding::~SoundDecoding() = default;

SoundDecoding::Progress SoundDecoding::Fail() {
  out_.reset();
  capacity_ = 0;
  return Progress::Broken;
}

SoundDecoding::Progress SoundDecoding::Step() {
  if (!pieces_ || pieces_->Broken()) return Fail();
  if (!out_) {
    // The memory for the whole sound, taken once (it was bounded above).
    out_ = std::make_unique<DecodedSound>();
    // Headroom over the header estimate, so a usual sound never reallocates: one second at 44.1
    // kHz stereo 16-bit takes 176,400 + 4,096 bytes.
    capacity_ = std::size_t(pieces_->ConvertedSize()) + 4096;
    out_->samples = static_cast<std::uint8_t*>(SDL_malloc(capacity_));
    if (out_->samples == nullptr) return Fail();
  }
  if (!pieces_->DecodeNext(blocksPerStep_)) return Fail();
  for (std::size_t ready; (ready = pieces_->Ready()) > 0;) {
    if (out_->bytes + ready > capacity_) {
      // Grows by a quarter, or to the exact need if that is more: a capacity of 180,496 grows to
      // 225,620.
      const std::size_t grown = std::max(capacity_ * 5 / 4, out_->bytes + ready);
      auto* larger = static_cast<std::uint8_t*>(SDL_realloc(out_->samples, grown));
      if (larger == nullptr) return Fail();
      out_->samples = larger;
      capacity_ = grown;
    }
    const std::size_t got = pieces_->Take(out_->samples + out_->bytes, ready);
    if (got == 0) return Fail();
    out_->bytes += got;
  }
  if (pieces_->Broken()) return Fail();
  if (!pieces_->AllDecoded()) return Progress::Busy;
  // Done comes only with at least one byte of sound; an empty result counts as broken.
  return out_->bytes > 0 ? Progress::Done : Fail();
}

SoundChunk SoundDecoding::TakeResult() {
  if (!out_ || !pieces_ || !pieces_->AllDecoded() || out_->bytes == 0) return nullptr;
  // The file and converter are released once the samples are handed over; a second call returns
  // nullptr.
  pieces_.reset();
  return SoundChunk(std::move(out_));
}

}  // namespace vantrel

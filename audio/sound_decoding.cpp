#include "audio/sound_decoding.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstring>

namespace vantrel {

namespace {

void PutLe32(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + std::size_t(i)] = std::uint8_t(v >> (8 * i));
}

// The bytes `frames` frames at `fromRate` take once converted to `device`
// (rounded up).
std::uint64_t ConvertedBytes(std::uint64_t frames, std::uint64_t fromRate, const DeviceFormat& device) {
  if (fromRate == 0) return 0;
  return (frames * std::uint64_t(device.rate) + fromRate - 1) / fromRate * std::uint64_t(device.FrameBytes());
}

void FreeChunk(Mix_Chunk* chunk) {
  // Every voice halts its channel before it lets go of its chunk, so no
  // channel plays a chunk freed here.
  SDL_free(chunk->abuf);
  SDL_free(chunk);
}

}  // namespace

int DeviceFormat::FrameBytes() const { return channels * int(SDL_AUDIO_BITSIZE(sampleFormat)) / 8; }

std::optional<FileStamp> StampOf(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
  return FileStamp{static_cast<std::uintmax_t>(info.st_size),
                   static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec};
}

SoundDecoding::SoundDecoding(const std::string& path, const DeviceFormat& device) : device_(device) {
  std::optional<RegularFile> file = OpenRegularFile(path);
  if (!file || file->size > kMaxSoundFileBytes || device.rate <= 0 || device.FrameBytes() <= 0) {
    broken_ = true;
    return;
  }
  file_ = std::move(*file);
  stamp_ = FileStamp{file_.size, file_.modifiedNs};
  const ReadAtFunction read = [this](std::uint64_t offset, void* into, std::size_t count) {
    return ReadExactlyAt(file_.handle, offset, into, count);
  };
  std::optional<WaveLayout> layout = ReadWaveLayout(read, file_.size);
  const auto frameBytes = std::uint32_t(device.FrameBytes());
  const std::uint64_t limit = std::uint64_t(kMaxSoundSeconds) * std::uint32_t(device.rate) * frameBytes;
  if (!layout || layout->DecodedBytes(std::uint32_t(device.rate), frameBytes) > limit) {
    broken_ = true;
    return;
  }
  layout_ = std::move(*layout);
  // Room for the resampler's rounding at the very end.
  outLimit_ = std::size_t(limit) + 65536;
  // Pieces of whole blocks, each within both bounds (at least one block).
  const std::uint64_t outPerBlock = std::max<std::uint64_t>(1, ConvertedBytes(layout_.framesPerBlock, layout_.rate, device));
  blocksPerStep_ = std::max<std::uint64_t>(
      1, std::min(kPieceInputBytes / layout_.blockBytes, kPieceOutputBytes / outPerBlock));
}

SoundDecoding::~SoundDecoding() {
  if (stream_ != nullptr) SDL_FreeAudioStream(stream_);
  SDL_free(out_);
}

SoundDecoding::Progress SoundDecoding::Fail() {
  broken_ = true;
  if (stream_ != nullptr) SDL_FreeAudioStream(stream_);
  stream_ = nullptr;
  SDL_free(out_);
  out_ = nullptr;
  outBytes_ = outCapacity_ = 0;
  return Progress::Broken;
}

SoundDecoding::Progress SoundDecoding::Step() {
  if (broken_) return Progress::Broken;
  if (blocksDone_ >= layout_.blocks) return Progress::Done;
  if (out_ == nullptr) {
    // The memory for the whole sound, taken once (it was bounded above).
    outCapacity_ = std::min<std::size_t>(outLimit_, ConvertedBytes(layout_.Frames(), layout_.rate, device_) + 4096);
    out_ = static_cast<std::uint8_t*>(SDL_malloc(std::max<std::size_t>(outCapacity_, 1)));
    if (out_ == nullptr) return Fail();
  }

  // The next blocks, as a WAVE file of their own: SDL reads every layout it
  // knows block by block, so each piece decodes alone.
  const std::uint64_t blocks = std::min(blocksPerStep_, layout_.blocks - blocksDone_);
  const auto dataBytes = std::size_t(blocks * layout_.blockBytes);
  const std::size_t format = layout_.formatChunk.size() + (layout_.formatChunk.size() & 1);
  const std::size_t header = 12 + 8 + format + 8;
  piece_.assign(header + dataBytes, 0);
  std::memcpy(piece_.data(), "RIFF", 4);
  PutLe32(piece_, 4, std::uint32_t(piece_.size() - 8));
  std::memcpy(piece_.data() + 8, "WAVEfmt ", 8);
  PutLe32(piece_, 16, std::uint32_t(layout_.formatChunk.size()));
  std::memcpy(piece_.data() + 20, layout_.formatChunk.data(), layout_.formatChunk.size());
  std::memcpy(piece_.data() + 20 + format, "data", 4);
  PutLe32(piece_, 24 + format, std::uint32_t(dataBytes));
  const std::uint64_t from = layout_.dataAt + blocksDone_ * layout_.blockBytes;
  // A file cut short since its headers were read is broken.
  if (!ReadExactlyAt(file_.handle, from, piece_.data() + header, dataBytes)) return Fail();

  SDL_AudioSpec got{};
  Uint8* samples = nullptr;
  Uint32 length = 0;
  SDL_RWops* piece = SDL_RWFromConstMem(piece_.data(), int(piece_.size()));
  if (SDL_LoadWAV_RW(piece, 1, &got, &samples, &length) == nullptr) return Fail();
  if (stream_ == nullptr) {
    stream_ = SDL_NewAudioStream(got.format, got.channels, got.freq, device_.sampleFormat,
                                 Uint8(device_.channels), device_.rate);
    sourceRate_ = got.freq;
  }
  const int frameBytes = got.channels * int(SDL_AUDIO_BITSIZE(got.format)) / 8;
  const bool put =
      stream_ != nullptr && frameBytes > 0 && SDL_AudioStreamPut(stream_, samples, int(length)) == 0;
  SDL_FreeWAV(samples);
  if (!put) return Fail();
  framesIn_ += length / std::uint32_t(frameBytes);
  blocksDone_ += blocks;
  if (blocksDone_ == layout_.blocks) {
    // SDL's converter keeps the last frames back for its resampling and lets
    // them go at a flush only after a partly filled packet: a tenth of a
    // second of silence behind the sound brings them out, and is cut off again.
    const std::vector<std::uint8_t> silence(std::size_t(sourceRate_ / 10 + 1) * std::size_t(frameBytes),
                                            got.format == AUDIO_U8 ? 0x80 : 0);
    if (SDL_AudioStreamPut(stream_, silence.data(), int(silence.size())) != 0) return Fail();
    if (SDL_AudioStreamFlush(stream_) != 0) return Fail();
  }
  if (!Drain()) return Fail();
  if (blocksDone_ < layout_.blocks) return Progress::Busy;
  outBytes_ = std::min<std::size_t>(outBytes_, ConvertedBytes(framesIn_, std::uint64_t(sourceRate_), device_));
  SDL_FreeAudioStream(stream_);
  stream_ = nullptr;
  std::vector<std::uint8_t>().swap(piece_);
  return outBytes_ > 0 ? Progress::Done : Fail();
}

bool SoundDecoding::Drain() {
  for (;;) {
    const int available = SDL_AudioStreamAvailable(stream_);
    if (available <= 0) return available == 0;
    if (outBytes_ + std::size_t(available) > outLimit_) return false;  // longer than its header said
    if (outBytes_ + std::size_t(available) > outCapacity_) {
      const std::size_t needed = outBytes_ + std::size_t(available);
      const std::size_t grown = std::min(outLimit_, std::max(outCapacity_ * 5 / 4, needed));
      auto* larger = static_cast<std::uint8_t*>(SDL_realloc(out_, grown));
      if (larger == nullptr) return false;
      out_ = larger;
      outCapacity_ = grown;
    }
    const int got = SDL_AudioStreamGet(stream_, out_ + outBytes_, available);
    if (got < 0) return false;
    if (got == 0) return true;
    outBytes_ += std::size_t(got);
  }
}

SoundChunk SoundDecoding::TakeResult() {
  if (broken_ || out_ == nullptr || blocksDone_ < layout_.blocks) return nullptr;
  auto* chunk = static_cast<Mix_Chunk*>(SDL_malloc(sizeof(Mix_Chunk)));
  if (chunk == nullptr) return nullptr;
  chunk->allocated = 1;
  chunk->abuf = out_;
  chunk->alen = Uint32(outBytes_);
  chunk->volume = MIX_MAX_VOLUME;
  out_ = nullptr;
  outBytes_ = outCapacity_ = 0;
  return SoundChunk(chunk, FreeChunk);
}

}  // namespace vantrel

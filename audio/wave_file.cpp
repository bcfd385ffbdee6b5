/*
 * Reads a RIFF WAVE file's headers through a caller's reader and checks them without decoding any
 * sample. ReadWaveLayout walks the chunks from byte 12 and passes the single format chunk to
 * ReadFormat. ReadFormat accepts PCM, float, A-law, mu-law, MS ADPCM and IMA ADPCM, also when they
 * are wrapped as extensible, and works out the frames per block. The walk stops at the first data
 * chunk and counts the whole blocks actually present. DecodedBytes then tells callers how large
 * the sound becomes once converted.
 */
#include "audio/wave_file.h"

#include <algorithm>
#include <string_view>

namespace vantrel {
namespace {

constexpr std::uint16_t kPcm = 1, kMsAdpcm = 2, kFloat = 3, kALaw = 6, kMuLaw = 7, kImaAdpcm = 0x11,
                        kExtensible = 0xFFFE;
// Chunks looked at before the samples; SDL itself gives up after 10,000.
constexpr int kMaxChunks = 1000;
constexpr std::uint32_t kMaxFormatBytes = 1024;
// The tail of every WAVE_FORMAT_EXTENSIBLE sub-format GUID; its first two
// bytes are the format tag.
constexpr std::string_view kGuidTail{"\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71", 14};

// The callers' size tests guard every offset read here; in ReadFormat, 16, 18, 20 and 40 bytes
// cover each read.
std::uint32_t Le16(std::string_view b, std::size_t at) {
  return std::uint32_t(std::uint8_t(b[at])) | std::uint32_t(std::uint8_t(b[at + 1])) << 8;
}
std::uint32_t Le32(std::string_view b, std::size_t at) { return Le16(b, at) | Le16(b, at + 2) << 16; }

std::optional<WaveLayout> Refuse(std::string* why, const char* reason) {
  if (why != nullptr) *why = reason;
  return std::nullopt;
}

// Fills encoding, channels, rate, block size and frames a block from the
// format chunk's body; false for a layout the game does not play.
bool ReadFormat(std::string_view f, WaveLayout* layout) {
  if (f.size() < 16) return false;
  std::uint32_t encoding = Le16(f, 0);
  const std::uint32_t channels = Le16(f, 2), rate = Le32(f, 4), block = Le16(f, 12), bits = Le16(f, 14);
  // The extension byte count is present only in a body of 18 bytes or more.
  const std::uint32_t extra = f.size() >= 18 ? Le16(f, 16) : 0;  // bytes after the plain 18
  if (encoding == kExtensible) {
    // An extensible format needs its extension bytes and the known GUID tail; its real tag is then
    // taken from offset 24.
    if (f.size() < 40 || extra < 22 || f.substr(26, kGuidTail.size()) != kGuidTail) return false;
    encoding = Le16(f, 24);
  }
  if (channels < 1 || channels > 8 || rate < 1000 || rate > 384000 || block < 1) return false;
  layout->encoding = std::uint16_t(encoding);
  layout->channels = std::uint16_t(channels);
  layout->rate = rate;
  layout->blockBytes = std::uint16_t(block);
  const auto samplesPerBlock = [&] { return f.size() >= 20 && extra >= 2 ? Le16(f, 18) : 0; };
  switch (encoding) {
    case kPcm:
      layout->framesPerBlock = 1;
      // One frame a block; the block must be exactly one sample per channel, so 16-bit stereo
      // needs 4 bytes.
      return (bits == 8 || bits == 16 || bits == 24 || bits == 32) && block == channels * bits / 8;
    case kFloat:
      layout->framesPerBlock = 1;
      return (bits == 32 || bits == 64) && block == channels * bits / 8;
    case kALaw:
    case kMuLaw:
      layout->framesPerBlock = 1;
      return bits == 8 && block == channels;
    case kMsAdpcm: {
      // A block: a 7-byte header a channel, then two frames a byte.
      if (bits != 4 || channels > 2 || block < 7 * channels) return false;
      // The stated frames per block is capped by what the bytes can hold: 1,024-byte stereo blocks
      // hold at most 1,012. A missing count gives 0, and the format is refused.
      const std::uint32_t most = (block - 7 * channels) * 2 / channels + 2;
      layout->framesPerBlock = std::min(samplesPerBlock(), most);
      return layout->framesPerBlock > 0;
    }
    case kImaAdpcm: {
      // A block: a 4-byte header a channel, then two frames a byte.
      if (bits != 4 || block < 4 * channels) return false;
      // Worked cap: 1,024-byte stereo blocks hold at most 1,017 frames.
      const std::uint32_t most = (block - 4 * channels) * 2 / channels + 1;
      layout->framesPerBlock = std::min(samplesPerBlock(), most);
      return layout->framesPerBlock > 0;
    }
    default:
      return false;
  }
}

}  // namespace

std::uint64_t WaveLayout::DecodedBytes(std::uint32_t deviceRate, std::uint32_t frameBytes) const {
  if (rate == 0) return 0;
  // Rounded up: 1,000 frames at 22,050 Hz become 2,000 at 44,100 Hz, 8,000 bytes at 4 bytes a
  // frame.
  const std::uint64_t frames = (Frames() * deviceRate + rate - 1) / rate;
  return frames * frameBytes;
}

std::optional<WaveLayout> ReadWaveLayout(const ReadAtFunction& read, std::uint64_t fileSize, std::string* why) {
  char riff[12];
  if (fileSize < sizeof riff || !read(0, riff, sizeof riff)) return Refuse(why, "too short for a RIFF WAVE file");
  const std::string_view head(riff, sizeof riff);
  if (head.substr(0, 4) != "RIFF" || head.substr(8, 4) != "WAVE") return Refuse(why, "not a RIFF WAVE file");

  WaveLayout layout;
  bool format = false;
  std::uint64_t at = 12;
  // At most kMaxChunks chunks are read, and only while a whole chunk header fits in the file.
  for (int chunk = 0; chunk < kMaxChunks && at + 8 <= fileSize; ++chunk) {
    char header[8];
    // A failed read ends the walk, which then reports a missing chunk.
    if (!read(at, header, sizeof header)) break;
    const std::string_view id(header, 4);
    const std::uint32_t size = Le32(std::string_view(header, 8), 4);
    if (id == "fmt ") {
      if (format) return Refuse(why, "two format chunks");
      if (size < 16 || size > kMaxFormatBytes || at + 8 + size > fileSize) return Refuse(why, "a broken format chunk");
      layout.formatChunk.resize(size);
      if (!read(at + 8, layout.formatChunk.data(), size)) return Refuse(why, "a broken format chunk");
      if (!ReadFormat(layout.formatChunk, &layout)) return Refuse(why, "a sample layout the game does not play");
      format = true;
    } else if (id == "data") {
      if (!format) return Refuse(why, "samples before their format");
      layout.dataAt = at + 8;
      // A data size past the end of the file is cut to what is there, and only whole blocks count:
      // 1,001 bytes of 4-byte blocks give 250.
      const std::uint64_t present = std::min<std::uint64_t>(size, fileSize - layout.dataAt);
      layout.blocks = present / layout.blockBytes;
      if (layout.blocks == 0) return Refuse(why, "no samples");
      return layout;
    }
    // An odd size gets a pad byte: a 9-byte chunk at offset 12 moves the walk to 30.
    at += 8 + std::uint64_t(size) + (size & 1);  // chunks are padded to whole 16-bit words
  }
  return Refuse(why, format ? "no data chunk" : "no format chunk");
}

}  // namespace vantrel

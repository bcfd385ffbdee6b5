// The one kind of sound file the game plays: a RIFF WAVE file. Its chunk
// headers are read here, and what decoding it would take is known before any
// of it is decoded; SDL decodes the samples themselves (sound_decoding.h).
//
// Accepted: a "RIFF" file of form "WAVE" whose "fmt " chunk comes before its
// "data" chunk and describes linear PCM (8, 16, 24 or 32 bits), IEEE float
// (32 or 64 bits), A-law or mu-law (8 bits), Microsoft or IMA ADPCM (4 bits),
// plainly or as WAVE_FORMAT_EXTENSIBLE, with 1 to 8 channels. A data chunk
// that claims more than the file holds is read as far as the file goes, in
// whole blocks, as SDL reads it. Anything else (an Ogg or MP3 stream under a
// .wav name, a RIFF file of another form, a layout not listed) is not a sound.
//
// Plain C++, so it can be fuzzed on its own.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace vantrel {

// The longest sound the game decodes: a piece of music of 10 minutes. The
// game's own music runs 73 s.
inline constexpr std::uint32_t kMaxSoundSeconds = 600;
// The largest file the game reads as a sound (10 minutes at 48 kHz, 24-bit
// stereo is 173 MB).
inline constexpr std::uint64_t kMaxSoundFileBytes = 256u * 1024u * 1024u;

struct WaveLayout {
  std::uint16_t encoding = 0;  // 1 PCM, 2 MS ADPCM, 3 float, 6 A-law, 7 mu-law, 0x11 IMA ADPCM
  std::uint16_t channels = 0;
  std::uint32_t rate = 0;           // frames a second
  std::uint16_t blockBytes = 0;     // the smallest piece that decodes on its own
  std::uint32_t framesPerBlock = 0;  // at most, for ADPCM
  std::string formatChunk;          // the "fmt " chunk's body, as in the file
  std::uint64_t dataAt = 0;         // the first byte of the samples
  std::uint64_t blocks = 0;         // whole blocks of samples in the file

  std::uint64_t Frames() const { return blocks * framesPerBlock; }
  // The bytes the samples take once converted to a device of `rate` frames a
  // second and `frameBytes` bytes a frame (rounded up).
  std::uint64_t DecodedBytes(std::uint32_t deviceRate, std::uint32_t frameBytes) const;
};

// Reads `count` bytes at `offset` of the file into `into`; false when they are
// not all there.
using ReadAtFunction = std::function<bool(std::uint64_t offset, void* into, std::size_t count)>;

// The layout of a file of `fileSize` bytes, read through `read` (only its chunk
// headers and its format chunk); nothing, with the reason in `why`, when it is
// not an accepted RIFF WAVE file.
std::optional<WaveLayout> ReadWaveLayout(const ReadAtFunction& read, std::uint64_t fileSize,
                                         std::string* why = nullptr);

}  // namespace vantrel

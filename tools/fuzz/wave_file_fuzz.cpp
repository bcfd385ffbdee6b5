// Fuzz target for the sound files' header reader (audio/wave_file.h): any
// bytes as a file. Checks, beyond "never crashes, never reads out of
// bounds": an accepted layout's samples lie inside the file in whole blocks,
// each block gives at least one frame, and what it would decode to is known
// without overflowing.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "audio/wave_file.h"

namespace {

void Check(bool ok, const char* what) {
  if (!ok) {
    std::fprintf(stderr, "invariant broken: %s\n", what);
    std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view file(reinterpret_cast<const char*>(data), size);
  const vantrel::ReadAtFunction read = [&](std::uint64_t offset, void* into, std::size_t count) {
    if (offset > file.size() || count > file.size() - offset) return false;
    std::memcpy(into, file.data() + offset, count);
    return true;
  };
  const std::optional<vantrel::WaveLayout> layout = vantrel::ReadWaveLayout(read, size);
  if (!layout) return 0;
  Check(layout->blockBytes > 0 && layout->framesPerBlock > 0 && layout->blocks > 0, "a layout has samples");
  Check(layout->dataAt + layout->blocks * layout->blockBytes <= size, "the samples lie inside the file");
  Check(layout->channels >= 1 && layout->channels <= 8, "1 to 8 channels");
  Check(layout->formatChunk.size() >= 16 && layout->formatChunk.size() <= 1024, "a format chunk of a sane size");
  const std::uint64_t decoded = layout->DecodedBytes(44100, 4);
  Check(decoded / 4 >= layout->Frames() * 44100 / layout->rate, "the decoded size does not wrap");
  return 0;
}

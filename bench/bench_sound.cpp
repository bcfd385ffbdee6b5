// The sound operations on the window thread, with the game's own files: what
// PlaySnd, GetSndMode, CloseSnd and a restart of the music cost once the
// warm-up has read the files (the moments of play), against a first start of
// the music straight from a cold disk (what the warm-up keeps off those
// moments), the longest single step of the warm-up itself, and each buffer
// of streaming music as the audio thread does it, up to the longest the game
// accepts (ten minutes).
//
// Each benchmark times 100 calls one by one and reports their median and
// worst in microseconds. The output is whatever SDL finds (set
// SDL_AUDIODRIVER=dummy for none); the files are the ones in snd/ beside the
// executable.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "audio/sdl_speakers.h"
#include "audio/snd_module.h"
#include "audio/sound_warm_up.h"
#include "engine/match_state.h"
#include "engine/sound_rules.h"
#include "engine/vocabulary.h"

namespace vantrel {
namespace {

using Clock = std::chrono::steady_clock;

std::string ProgramDir() { return std::filesystem::read_symlink("/proc/self/exe").parent_path().string(); }

struct NoSwitches : Switches {
  bool CheckSE() const override { return false; }
  bool CheckBGM() const override { return false; }
  bool LowSpecMode() const override { return false; }
};

// Drops a file from the system's cache, as after a reboot.
void MakeCold(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY);
  if (fd < 0) return;
  ::fdatasync(fd);
  ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
  ::close(fd);
}

void Report(benchmark::State& state, std::vector<double> us) {
  std::sort(us.begin(), us.end());
  state.counters["median_us"] = us[us.size() / 2];
  state.counters["worst_us"] = us.back();
}

template <typename F>
double Micros(F&& f) {
  const auto start = Clock::now();
  f();
  return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

// Speakers after the game's warm-up, as on a battle screen opened once the
// title has been up for a moment.
struct Warm {
  Warm() : sound(ProgramDir(), speakers) {
    SoundWarmUp warmUp(speakers, TitleSoundFiles(ProgramDir()));
    while (warmUp.Step()) {
    }
  }
  std::string File(std::string_view relative) const { return ProgramFile(ProgramDir(), relative); }
  SdlSpeakers speakers;
  SndModule sound;
  NoSwitches switches;
};

bool Ready(benchmark::State& state, Warm& warm) {
  if (!std::filesystem::exists(warm.File(snd::MainBGM))) {
    state.SkipWithError("no snd/MainBGM.wav beside the benchmark (build with the assets)");
    return false;
  }
  if (!warm.speakers.OpenDevice()) {
    state.SkipWithError("no audio output (try SDL_AUDIODRIVER=dummy)");
    return false;
  }
  return true;
}

constexpr int kCalls = 100;

void BM_PlayEffect(benchmark::State& state) {
  Warm warm;
  if (!Ready(state, warm)) return;
  const std::string effect = warm.File(snd::Miss);
  warm.sound.PlaySnd(warm.File(snd::MainBGM));
  std::vector<double> us;
  for (auto _ : state) {
    // The effect rule: close the file, then play it from the start.
    warm.sound.CloseSnd(effect);
    us.push_back(Micros([&] { warm.sound.PlaySnd(effect); }));
  }
  Report(state, us);
}
BENCHMARK(BM_PlayEffect)->Iterations(kCalls)->Unit(benchmark::kMicrosecond);

void BM_GetSndMode(benchmark::State& state) {
  Warm warm;
  if (!Ready(state, warm)) return;
  const std::string music = warm.File(snd::MainBGM);
  warm.sound.PlaySnd(music);
  std::vector<double> us;
  for (auto _ : state) {
    std::string mode;
    us.push_back(Micros([&] { mode = warm.sound.GetSndMode(music); }));
    benchmark::DoNotOptimize(mode);
  }
  Report(state, us);
}
BENCHMARK(BM_GetSndMode)->Iterations(kCalls)->Unit(benchmark::kMicrosecond);

void BM_CloseSnd(benchmark::State& state) {
  Warm warm;
  if (!Ready(state, warm)) return;
  const std::string effect = warm.File(snd::CommandHit);
  std::vector<double> us;
  for (auto _ : state) {
    warm.sound.PlaySnd(effect);
    us.push_back(Micros([&] { warm.sound.CloseSnd(effect); }));
  }
  Report(state, us);
}
BENCHMARK(BM_CloseSnd)->Iterations(kCalls)->Unit(benchmark::kMicrosecond);

void BM_MusicLoopRestart(benchmark::State& state) {
  Warm warm;
  if (!Ready(state, warm)) return;
  const std::string music = warm.File(snd::MainBGM);
  warm.sound.PlaySnd(music);
  std::vector<double> us;
  for (auto _ : state) {
    // What the music timer does once the music has stopped.
    us.push_back(Micros([&] {
      warm.sound.CloseSnd(music);
      warm.sound.PlaySnd(music);
    }));
  }
  Report(state, us);
}
BENCHMARK(BM_MusicLoopRestart)->Iterations(kCalls)->Unit(benchmark::kMicrosecond);

// Without the warm-up: the first start of the battle music opens MainBGM.wav
// and decodes its first piece on the window thread (the rest follows in idle
// moments), here from a cold disk each time.
void BM_FirstMusicStartCold(benchmark::State& state) {
  std::vector<double> us;
  for (auto _ : state) {
    SdlSpeakers speakers;
    SndModule sound(ProgramDir(), speakers);
    const std::string music = ProgramFile(ProgramDir(), snd::MainBGM);
    if (!speakers.OpenDevice() || !std::filesystem::exists(music)) {
      state.SkipWithError("no audio output or no snd/MainBGM.wav");
      return;
    }
    MakeCold(music);
    us.push_back(Micros([&] { sound.PlaySnd(music); }));
  }
  Report(state, us);
}
BENCHMARK(BM_FirstMusicStartCold)->Iterations(10)->Unit(benchmark::kMillisecond);

// The warm-up on a cold disk, one step at a time: its longest step is the
// longest the window thread waits in the title's first idle moments.
void BM_WarmUpStepsCold(benchmark::State& state) {
  std::vector<double> us;
  for (auto _ : state) {
    SdlSpeakers speakers;
    if (!speakers.OpenDevice()) {
      state.SkipWithError("no audio output");
      return;
    }
    for (const std::string& f : TitleSoundFiles(ProgramDir())) MakeCold(f);
    SoundWarmUp warmUp(speakers, TitleSoundFiles(ProgramDir()));
    bool more = true;
    while (more) us.push_back(Micros([&] { more = warmUp.Step(); }));
  }
  Report(state, us);
  state.counters["steps"] = static_cast<double>(us.size()) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_WarmUpStepsCold)->Iterations(5)->Unit(benchmark::kMillisecond);

void PutLe(std::string& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// A WAVE file of `seconds` of a soft noise, PCM at `rate` with `bits` and
// `channels`.
std::string NoiseWav(double seconds, std::uint32_t rate, int bits, int channels) {
  const auto frames = static_cast<std::uint32_t>(seconds * rate);
  const auto block = static_cast<std::uint32_t>(bits / 8 * channels);
  std::string file = "RIFF";
  PutLe(file, 36 + frames * block, 4);
  file += "WAVEfmt ";
  PutLe(file, 16, 4);
  PutLe(file, 1, 2);
  PutLe(file, static_cast<std::uint32_t>(channels), 2);
  PutLe(file, rate, 4);
  PutLe(file, rate * block, 4);
  PutLe(file, block, 2);
  PutLe(file, static_cast<std::uint32_t>(bits), 2);
  file += "data";
  PutLe(file, frames * block, 4);
  std::uint32_t noise = 1;
  file.reserve(file.size() + std::size_t(frames) * block);
  for (std::uint64_t i = 0; i < std::uint64_t(frames) * block; ++i) {
    noise = noise * 1664525u + 1013904223u;
    file.push_back(static_cast<char>((noise >> 24) & 0x0F));
  }
  return file;
}

// The longest music the game accepts (just under ten minutes), decoded as
// it plays: each call gives one buffer of the device (2048 frames, 46 ms),
// decoding pieces of the file as the audio thread does. Argument 0: CD
// quality (104 MB of file), 1: 8 kHz, 8-bit mono (4.7 MB of file, the
// converter's heaviest work), 2: the game's own battle music.
void BM_MusicStreamBuffers(benchmark::State& state) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "vantrel-bench-sound";
  std::filesystem::create_directories(dir);
  std::string file = (dir / "long.wav").string();
  if (state.range(0) == 2) {
    file = ProgramFile(ProgramDir(), snd::MainBGM);
  } else {
    const std::string bytes = state.range(0) == 1 ? NoiseWav(590, 8000, 8, 1) : NoiseWav(590, 44100, 16, 2);
    std::FILE* out = std::fopen(file.c_str(), "wb");
    if (out == nullptr || std::fwrite(bytes.data(), 1, bytes.size(), out) != bytes.size()) {
      state.SkipWithError("cannot write the test file");
      return;
    }
    std::fclose(out);
  }
  SdlSpeakers speakers;
  if (!speakers.OpenDevice()) {
    state.SkipWithError("no audio output (try SDL_AUDIODRIVER=dummy)");
    return;
  }
  const DeviceFormat format = speakers.Cache().Format();
  std::vector<std::uint8_t> buffer(2048 * std::size_t(format.FrameBytes()));
  std::vector<double> us;
  for (auto _ : state) {
    StreamPlayback stream(std::make_unique<WavePieces>(file, format));
    if (!stream.Begin()) {
      state.SkipWithError("the music does not stream");
      return;
    }
    while (!stream.Ended()) us.push_back(Micros([&] { stream.MixInto(buffer.data(), buffer.size(), format); }));
  }
  Report(state, us);
  state.counters["buffers"] = static_cast<double>(us.size()) / static_cast<double>(state.iterations());
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_MusicStreamBuffers)->Arg(0)->Arg(1)->Arg(2)->Iterations(2)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vantrel

// The sound operations on the window thread, with the game's own files: what
// PlaySnd, GetSndMode, CloseSnd and a restart of the music cost once the
// warm-up has read the files (the moments of play), against a first start of
// the music straight from a cold disk (what the warm-up keeps off those
// moments), and the longest single step of the warm-up itself.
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

// Without the warm-up: the first start of the battle music reads and decodes
// MainBGM.wav on the window thread, here from a cold disk each time.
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

}  // namespace
}  // namespace vantrel

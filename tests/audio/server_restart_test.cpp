// The sound server going away and coming back while the game plays, as a
// desktop restarting PipeWire or PulseAudio does it: a private PulseAudio
// server of this test's own, stopped and started again. The next sound the
// game plays once the server is back is heard (the music through its timer's
// restart, an effect at its next play), no call holds the window thread
// long, and the speakers close without a crash, even while a lost device is
// still being closed.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "audio/sdl_speakers.h"
#include "audio/snd_module.h"
#include "capture.h"
#include "engine/match_state.h"
#include "engine/sound_rules.h"
#include "engine/vocabulary.h"
#include "test_wav.h"

namespace vantrel {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

struct NoSwitches : Switches {
  bool CheckSE() const override { return false; }
  bool CheckBGM() const override { return false; }
  bool LowSpecMode() const override { return false; }
};

class SoundServerRestart : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = "/tmp/vantrel-restart-XXXXXX";  // short: the server's socket lives below it
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    server_ = pattern;
    program_ = server_ / "program";
    fs::create_directories(program_ / "snd");
    if (!Server("start")) GTEST_SKIP() << "no private PulseAudio server here: " << Unavailable();
    ::setenv("XDG_RUNTIME_DIR", server_.c_str(), 1);
    ::setenv("PULSE_SERVER", ("unix:" + (server_ / "pulse/native").string()).c_str(), 1);
  }
  void TearDown() override {
    Server("stop");
    std::error_code ec;
    fs::remove_all(server_, ec);
  }

  bool Server(const char* command) const {
    const std::string line = std::string(VANTREL_PULSE_SCRIPT) + " " + command + " " + server_.string() + " >/dev/null";
    return std::system(line.c_str()) == 0 && (std::string(command) == "stop" || fs::exists(server_ / "ready"));
  }
  std::string Unavailable() const {
    std::FILE* f = std::fopen((server_ / "unavailable").c_str(), "r");
    if (f == nullptr) return "unknown";
    char text[256] = {};
    std::fgets(text, sizeof text, f);
    std::fclose(f);
    return text;
  }
  std::string File(std::string_view relative) const { return ProgramFile(program_.string(), relative); }

  // Runs `call` as the window thread would, keeping the longest it took.
  void Timed(const std::function<void()>& call) {
    const auto start = Clock::now();
    call();
    longest_ = std::max(longest_, Clock::now() - start);
  }

  // Plays on for `time`: the music timer's tick and an effect now and then,
  // a piece of decoding in between; stops early once `done` is true.
  bool PlayFor(Clock::duration time, SndModule& sound, SdlSpeakers& speakers,
               const std::function<bool()>& done = [] { return false; }) {
    const auto until = Clock::now() + time;
    int tick = 0;
    while (Clock::now() < until) {
      Timed([&] { MusicLoopTick(sound, File(snd::MainBGM)); });
      if (++tick % 5 == 0) Timed([&] { PlayEffect(sound, switches_, File(snd::Miss)); });
      Timed([&] { speakers.StepDecoding(); });
      if (done()) return true;
      std::this_thread::sleep_for(100ms);
    }
    return done();
  }

  fs::path server_, program_;
  NoSwitches switches_;
  Clock::duration longest_{};
};

TEST_F(SoundServerRestart, TheNextSoundsAfterTheServerIsBackAreHeard) {
  constexpr double kMusicHz = 900, kEffectHz = 2100;
  test::WriteBytes(File(snd::MainBGM), test::ToneWav({{1.5, kMusicHz, 0.4}}));
  test::WriteBytes(File(snd::Miss), test::ToneWav({{0.3, kEffectHz, 0.4}}));
  // The music streamed from its file, as the game's is; the effect kept.
  auto speakers = std::make_unique<SdlSpeakers>(kSoundCacheBudgetBytes, 100'000);
  SndModule sound(program_.string(), *speakers);
  ASSERT_TRUE(speakers->OpenDevice()) << "SDL opens no audio output on the private server";

  const auto heard = [&](test::CaptureTap& tap, double hz) { return test::WindowsWithTone(tap.Update(), hz, 0.1) >= 5; };
  {
    test::CaptureTap tap((server_ / "capture.raw").string());
    ASSERT_TRUE(StartWindowMusic(sound, switches_, File(snd::MainBGM)));
    EXPECT_TRUE(PlayFor(10s, sound, *speakers, [&] { return heard(tap, kMusicHz); })) << "no music at first";
  }

  // The server goes away for two seconds; the game plays on.
  ASSERT_TRUE(Server("stop"));
  PlayFor(2s, sound, *speakers);
  ASSERT_TRUE(Server("start")) << Unavailable();

  // Back: the music's next restart and the next effect are heard.
  test::CaptureTap tap((server_ / "capture.raw").string());
  EXPECT_TRUE(PlayFor(15s, sound, *speakers, [&] { return heard(tap, kMusicHz) && heard(tap, kEffectHz); }))
      << "music heard: " << heard(tap, kMusicHz) << ", effect heard: " << heard(tap, kEffectHz);
  std::printf("longest call while the server went away and came back: %.1f ms\n",
              std::chrono::duration<double, std::milli>(longest_).count());
  EXPECT_LT(longest_, 1s) << "a call held the window thread";

  // Gone again, and the game quits the moment it notices (a long sound that
  // was playing reports its end): the lost device is still being closed aside
  // when the speakers go.
  test::WriteBytes(File(snd::OmakeBGM), test::ToneWav({{20.0, kMusicHz, 0.4}}));
  sound.CloseAllSnd();
  sound.PlaySnd(File(snd::OmakeBGM));
  while (speakers->StepDecoding()) {
  }
  ASSERT_EQ(sound.GetSndMode(File(snd::OmakeBGM)), "PLAYING");
  ASSERT_TRUE(Server("stop"));
  const auto until = Clock::now() + 10s;
  while (sound.GetSndMode(File(snd::OmakeBGM)) == "PLAYING" && Clock::now() < until) std::this_thread::sleep_for(2ms);
  EXPECT_EQ(sound.GetSndMode(File(snd::OmakeBGM)), "STOPPED") << "the lost server was not noticed";
  speakers.reset();
}

}  // namespace
}  // namespace vantrel

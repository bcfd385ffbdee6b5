// The sound module as the program loads it: the real module plays, and a
// module that is missing, is not a module or lacks its entry leaves the
// game silent, every command failing quietly, said once on stderr.
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "audio/snd_module.h"
#include "audio/sound_module.h"
#include "engine/match_state.h"
#include "engine/vocabulary.h"
#include "program_folder.h"
#include "test_wav.h"

namespace vantrel {
namespace {

namespace fs = std::filesystem;

using Folder = test::ProgramFolder;

std::size_t Lines(const std::string& text) { return std::size_t(std::count(text.begin(), text.end(), '\n')); }

TEST(SoundModule, TheModuleBesideTheProgramPlays) {
  Folder folder;
  test::WriteBytes(folder.File(snd::Miss), test::ToneWav({{0.5, 500, 0.4}}));
  testing::internal::CaptureStderr();
  {
    ModuleSpeakers speakers(VANTREL_SOUND_MODULE, folder.AppPath());
    SndModule sound(folder.AppPath(), speakers);
    // Closing and asking before any sound is open load nothing: the title
    // closes every sound before its first frame.
    sound.CloseAllSnd();
    sound.CloseEffectSnds();
    EXPECT_EQ(sound.GetSndMode(folder.File(snd::Miss)), "");
    EXPECT_FALSE(speakers.Loaded());
    // The warm-up loads the module; its steps come to an end.
    speakers.WarmUp();
    EXPECT_TRUE(speakers.Loaded());
    int steps = 0;
    while (speakers.IdleStep()) ASSERT_LT(++steps, 1000) << "the warm-up never ends";
    sound.PlaySnd(folder.File(snd::Miss));
    EXPECT_EQ(sound.GetSndMode(folder.File(snd::Miss)), "PLAYING");
    sound.CloseAllSnd();
    EXPECT_EQ(sound.GetSndMode(folder.File(snd::Miss)), "");
  }
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  {
    // Or the first sound played.
    ModuleSpeakers speakers(VANTREL_SOUND_MODULE, folder.AppPath());
    SndModule sound(folder.AppPath(), speakers);
    sound.PlaySnd(folder.File(snd::Miss));
    EXPECT_TRUE(speakers.Loaded());
    EXPECT_EQ(sound.GetSndMode(folder.File(snd::Miss)), "PLAYING");
  }

  // A module of another version of the program gives nothing.
  void* module = ::dlopen(VANTREL_SOUND_MODULE, RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(module, nullptr) << ::dlerror();
  auto entry = reinterpret_cast<SoundModuleEntry>(::dlsym(module, kSoundModuleEntry));
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry(kSoundModuleVersion + 1, folder.AppPath().c_str()), nullptr);
}

TEST(SoundModule, WithoutAUsableModuleTheGameIsSilentAndSaysSoOnce) {
  Folder folder;
  test::WriteBytes(folder.File(snd::MainBGM), test::ToneWav({{0.5, 500, 0.4}}));
  const std::string garbage = folder.AppPath() + "/" + kSoundModuleFile;
  test::WriteBytes(garbage, "not a shared object at all");
  struct Case {
    const char* name;
    std::string module;
    const char* said;  // part of the one line on stderr
  };
  const std::vector<Case> cases = {
      {"missing", folder.AppPath() + "/none/" + kSoundModuleFile, "/none/vantrel-sound.so"},
      {"not a module", garbage, kSoundModuleFile},
      {"a library without the entry", "libm.so.6", kSoundModuleEntry},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::internal::CaptureStderr();
    {
      ModuleSpeakers speakers(c.module, folder.AppPath());
      SndModule sound(folder.AppPath(), speakers);
      const std::string music = folder.File(snd::MainBGM);
      speakers.WarmUp();
      EXPECT_FALSE(speakers.Loaded());
      EXPECT_FALSE(speakers.IdleStep());
      // The music timer's questions and restarts, a few times over.
      for (int tick = 0; tick < 5; ++tick) {
        sound.PlaySnd(music);
        EXPECT_EQ(sound.GetSndMode(music), "") << "nothing may look stopped, or the timer restarts it";
        sound.CloseSnd(music);
      }
      sound.CloseEffectSnds();
      sound.CloseAllSnd();
      speakers.WarmUp();
    }
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(Lines(said), 1u) << said;
    EXPECT_NE(said.find(c.said), std::string::npos) << said;
    EXPECT_NE(said.find("no sound"), std::string::npos) << said;
  }
}

}  // namespace
}  // namespace vantrel

int main(int argc, char** argv) {
  // SDL's output that needs no sound server.
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

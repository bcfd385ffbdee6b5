// The game's sound lives in a module of its own beside the program
// (vantrel-sound.so: the SDL speakers, audio/sdl_speakers.h, and the
// warm-up), loaded after the title's first frame rather than by the dynamic
// loader at start: SDL and the sound server's client libraries are some
// forty shared libraries, and nothing sounds before the title is up. The
// program itself never links SDL.
//
// ModuleSpeakers are the speakers the program holds: the module is loaded
// at the first warm-up or the first sound opened, whichever comes first
// (before that nothing is open, so closing or asking needs no module).
// A module that is missing or does not load leaves the game silent, said
// once on stderr; every command then fails quietly, as without any audio
// output (no sound opens, none ever reports that it has stopped).
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "audio/speakers.h"

namespace vantrel {

// The module's file name, beside the program.
inline constexpr const char* kSoundModuleFile = "vantrel-sound.so";
// What the module exports: extern "C" Speakers* vantrel_sound_speakers(int
// version, const char* appPath), the game's speakers for the program folder
// `appPath` (freed with delete), or null when `version` is not its own.
inline constexpr const char* kSoundModuleEntry = "vantrel_sound_speakers";
inline constexpr int kSoundModuleVersion = 1;
using SoundModuleEntry = Speakers* (*)(int version, const char* appPath);

class ModuleSpeakers final : public Speakers {
 public:
  // `modulePath`: the module's file; `appPath`: the program folder, whose
  // snd folder the warm-up reads.
  ModuleSpeakers(std::string modulePath, std::string appPath);
  // The module's speakers go (their device closed); the module stays loaded.
  ~ModuleSpeakers() override;
  ModuleSpeakers(const ModuleSpeakers&) = delete;
  ModuleSpeakers& operator=(const ModuleSpeakers&) = delete;

  // Loads the module, the first time; true once the speakers are there.
  bool Load();
  bool Loaded() const { return speakers_ != nullptr; }

  std::string SendCommand(const std::string& command) override;
  bool IdleStep() override;
  void WarmUp() override;
  void OnIdleWork(std::function<void()> wake) override;

 private:
  std::string modulePath_;
  std::string appPath_;
  bool tried_ = false;
  std::function<void()> wake_;
  std::unique_ptr<Speakers> speakers_;
};

}  // namespace vantrel

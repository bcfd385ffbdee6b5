#include "audio/sound_module.h"

#include <dlfcn.h>

#include <cstdio>
#include <utility>

namespace vantrel {

ModuleSpeakers::ModuleSpeakers(std::string modulePath, std::string appPath)
    : modulePath_(std::move(modulePath)), appPath_(std::move(appPath)) {}

ModuleSpeakers::~ModuleSpeakers() = default;

bool ModuleSpeakers::Load() {
  if (tried_) return Loaded();
  tried_ = true;
  std::string why;
  // Never unloaded: SDL's threads and exit handlers may refer to it until
  // the program ends.
  if (void* module = ::dlopen(modulePath_.c_str(), RTLD_NOW | RTLD_LOCAL); module == nullptr) {
    const char* error = ::dlerror();
    why = error != nullptr ? error : "it cannot be loaded";
  } else if (auto entry = reinterpret_cast<SoundModuleEntry>(::dlsym(module, kSoundModuleEntry)); entry == nullptr) {
    why = std::string("it has no ") + kSoundModuleEntry;
  } else {
    speakers_.reset(entry(kSoundModuleVersion, appPath_.c_str()));
    if (!speakers_) why = "it was built for another version of the program";
  }
  if (!speakers_) {
    std::fprintf(stderr, "vantrel: no sound: the sound module %s is not usable (%s)\n", modulePath_.c_str(),
                 why.c_str());
    return false;
  }
  if (wake_) speakers_->OnIdleWork(wake_);
  return true;
}

std::string ModuleSpeakers::SendCommand(const std::string& command) {
  // Until a sound is opened nothing is open: closing and asking need no
  // module (the title closes every sound as it comes up, before its first
  // frame).
  if (!tried_ && !command.starts_with("open ")) return {};
  return Load() ? speakers_->SendCommand(command) : std::string();
}

bool ModuleSpeakers::IdleStep() { return speakers_ != nullptr && speakers_->IdleStep(); }

void ModuleSpeakers::WarmUp() {
  if (Load()) speakers_->WarmUp();
}

void ModuleSpeakers::OnIdleWork(std::function<void()> wake) {
  wake_ = std::move(wake);
  if (speakers_) speakers_->OnIdleWork(wake_);
}

}  // namespace vantrel

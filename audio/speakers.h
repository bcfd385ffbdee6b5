// The speakers as the program drives them: the command strings
// (sound_backend.h), and the small pieces of work done in the window thread's
// idle moments: a sound opened before it was decoded, and the warm-up that
// reads the game's sounds ahead once the title is up.
#pragma once

#include <functional>

#include "audio/sound_backend.h"

namespace vantrel {

class Speakers : public SoundBackend {
 public:
  // Does one small piece of idle work (a piece of a sound waiting for its
  // decoding first, then a step of the warm-up once started); false when
  // none is left.
  virtual bool IdleStep() = 0;
  // Starts the warm-up, or starts it over (the title has come up or back).
  virtual void WarmUp() = 0;
  // Called whenever idle work appears (a sound waits for its decoding).
  virtual void OnIdleWork(std::function<void()> wake) = 0;
};

}  // namespace vantrel

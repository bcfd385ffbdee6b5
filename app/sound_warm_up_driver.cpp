#include "app/sound_warm_up_driver.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <chrono>

namespace vantrel {

namespace {
constexpr std::chrono::milliseconds kDelayAfterFirstFrame{50};
}  // namespace

SoundWarmUpDriver::SoundWarmUpDriver(SdlSpeakers& speakers, const std::string& appPath)
    : speakers_(speakers), warmUp_(speakers, TitleSoundFiles(appPath), ReadAheadSoundFiles(appPath)) {
  idle_.setInterval(0);
  connect(&idle_, &QTimer::timeout, this, [this] {
    // A sound waiting to be heard first; then the warm-up, once the title is up.
    if (speakers_.StepDecoding()) return;
    if (!painted_ || !warmUp_.Step()) idle_.stop();
  });
  speakers_.OnDecodingWaits([this] { idle_.start(); });
  QCoreApplication::instance()->installEventFilter(this);
}

SoundWarmUpDriver::~SoundWarmUpDriver() { speakers_.OnDecodingWaits(nullptr); }

bool SoundWarmUpDriver::eventFilter(QObject* watched, QEvent* event) {
  if (!painted_ && event->type() == QEvent::Paint && watched->isWidgetType() &&
      static_cast<QWidget*>(watched)->isWindow()) {
    painted_ = true;
    StartSoon();
  } else if (painted_ && event->type() == QEvent::Show && watched->objectName() == QLatin1String("Kor_Sub")) {
    warmUp_.Restart();
    StartSoon();
  }
  return QObject::eventFilter(watched, event);
}

void SoundWarmUpDriver::StartSoon() {
  // A moment later, so the frame is on the screen (and the start-up
  // stopwatch has read its time) before the first step.
  QTimer::singleShot(kDelayAfterFirstFrame, this, [this] { idle_.start(); });
}

}  // namespace vantrel

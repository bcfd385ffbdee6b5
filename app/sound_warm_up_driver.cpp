#include "app/sound_warm_up_driver.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <chrono>

namespace vantrel {

namespace {
constexpr std::chrono::milliseconds kDelayAfterFirstFrame{50};
}  // namespace

SoundWarmUpDriver::SoundWarmUpDriver(Speakers& speakers) : speakers_(speakers) {
  idle_.setInterval(0);
  connect(&idle_, &QTimer::timeout, this, [this] {
    if (!speakers_.IdleStep()) idle_.stop();
  });
  speakers_.OnIdleWork([this] { idle_.start(); });
  QCoreApplication::instance()->installEventFilter(this);
}

SoundWarmUpDriver::~SoundWarmUpDriver() { speakers_.OnIdleWork(nullptr); }

bool SoundWarmUpDriver::eventFilter(QObject* watched, QEvent* event) {
  if (!painted_ && event->type() == QEvent::Paint && watched->isWidgetType() &&
      static_cast<QWidget*>(watched)->isWindow()) {
    painted_ = true;
    WarmUpSoon();
  } else if (painted_ && event->type() == QEvent::Show && watched->objectName() == QLatin1String("Kor_Sub")) {
    WarmUpSoon();
  }
  return QObject::eventFilter(watched, event);
}

void SoundWarmUpDriver::WarmUpSoon() {
  // A moment later, so the frame is on the screen (and the start-up
  // stopwatch has read its time) before the module is loaded.
  QTimer::singleShot(kDelayAfterFirstFrame, this, [this] {
    speakers_.WarmUp();
    idle_.start();
  });
}

}  // namespace vantrel

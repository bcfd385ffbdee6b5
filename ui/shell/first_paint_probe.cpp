/*
 * Holds the benchmark probes, each installed only when its environment variable is set.
 * FirstPaintProbe and SwitchProbe are application-wide event filters owned by qApp; they only
 * observe, and never consume an event. SwitchProbe chains three events: a mouse release arms it
 * and stamps the time, a Show of a direct child of the game window marks that page, and the first
 * paint of the page or any descendant prints the elapsed time and disarms. The page probe instead
 * fills in GameWindow's two callbacks.
 */
#include "ui/shell/first_paint_probe.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <cstdio>

#include "ui/shell/game_window.h"

namespace vantrel {
namespace {

class FirstPaintProbe final : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // done_ lets only the first widget paint schedule the report and exit. Paints of non-widget
    // objects are ignored.
    if (event->type() == QEvent::Paint && watched->isWidgetType() && !done_) {
      done_ = true;
      // Report once the paint event itself has been handled.
      QTimer::singleShot(0, [] {
        // system_clock is used so the value can be compared with a timestamp taken outside the
        // process.
        const auto now = std::chrono::system_clock::now().time_since_epoch();
        std::printf("first-paint %lld\n",
                    static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
        std::fflush(stdout);
        QCoreApplication::exit(0);
      });
    }
    // The base class returns false, so the paint still reaches its widget.
    return QObject::eventFilter(watched, event);
  }

 private:
  bool done_ = false;
};

class SwitchProbe final : public QObject {
 public:
  SwitchProbe(QObject* parent, const GameWindow& window) : QObject(parent), window_(window) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    using Clock = std::chrono::steady_clock;
    switch (event->type()) {
      case QEvent::MouseButtonRelease:
        // Each release restarts the clock, so the time counts from the last release before the
        // page shows.
        clicked_ = Clock::now();
        armed_ = true;
        break;
      case QEvent::Show:
        // A page coming up inside the game window after a click.
        if (armed_ && watched->isWidgetType() && watched->parent() == &window_)
          pending_ = static_cast<QWidget*>(watched);
        break;
      case QEvent::Paint: {
        if (!pending_ || !watched->isWidgetType()) break;
        auto* painted = static_cast<QWidget*>(watched);
        // Paints of other widgets, such as the page being left, are ignored. A child of the new
        // page painting first still ends the measurement.
        if (painted != pending_ && !pending_->isAncestorOf(painted)) break;
        const QString name = pending_->objectName();
        // Both are copied before pending_ is cleared, because the deferred call may run after the
        // page is gone or after another click.
        const auto since = clicked_;
        pending_ = nullptr;
        armed_ = false;
        QTimer::singleShot(0, [name, since] {
          const auto us = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - since);
          std::printf("switch %s %lld\n", name.toUtf8().constData(), static_cast<long long>(us.count()));
          std::fflush(stdout);
        });
        break;
      }
      default:
        break;
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  const GameWindow& window_;
  std::chrono::steady_clock::time_point clicked_{};
  bool armed_ = false;
  // A QPointer becomes null if the page is destroyed before it paints, and the Paint case then
  // does nothing.
  QPointer<QWidget> pending_;
};

}  // namespace

void InstallFirstPaintProbe() {
  // The filter is parented to qApp, so it needs the application object, which also deletes it.
  if (qEnvironmentVariableIsEmpty("VANTREL_FIRST_PAINT_PROBE") || !qApp) return;
  qApp->installEventFilter(new FirstPaintProbe(qApp));
}

void InstallPageProbe(GameWindow& window) {
  if (qEnvironmentVariableIsEmpty("VANTREL_PAGE_PROBE")) return;
  // `last` persists across calls, so an unchanged placement prints only once. Because zoom is
  // formatted to four decimals, zooms of 1.25 and 1.25001 both read "1.2500" and count as
  // unchanged.
  window.onPagePlaced = [last = QString()](const QWidget& page, qreal zoom) mutable {
    const QRect r = page.geometry();
    const QString line = QStringLiteral("page %1 %2 %3 %4 %5 %6")
                             .arg(page.objectName())
                             .arg(r.x())
                             .arg(r.y())
                             .arg(r.width())
                             .arg(r.height())
                             .arg(zoom, 0, 'f', 4);
    if (line == last) return;
    last = line;
    std::printf("%s\n", line.toUtf8().constData());
    std::fflush(stdout);
  };
  window.onPanelShown = [](const QString& name, const QRect& box) {
    const QString line = box.isEmpty() ? QStringLiteral("panel %1 closed").arg(name)
                                       : QStringLiteral("panel %1 %2 %3 %4 %5")
                                             .arg(name)
                                             .arg(box.x())
                                             .arg(box.y())
                                             .arg(box.width())
                                             .arg(box.height());
    std::printf("%s\n", line.toUtf8().constData());
    std::fflush(stdout);
  };
}

void InstallSwitchProbe(const GameWindow& window) {
  if (qEnvironmentVariableIsEmpty("VANTREL_SWITCH_PROBE") || !qApp) return;
  qApp->installEventFilter(new SwitchProbe(qApp, window));
}

}  // namespace vantrel

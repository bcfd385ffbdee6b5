/*
 * Runs the external renderer one process at a time. Render splits requests into per-language
 * batches and queues them, and StartNext launches a process for the front batch. When that process
 * ends, Finished matches its output lines to requests and reads each PNG on the reader thread,
 * with results posted back through deliver_.
 */
#include "ui/shell/svg_renderer.h"

#include <QDir>
#include <QImageReader>
#include <QProcess>
#include <QStandardPaths>

#include <algorithm>

#include <pwd.h>
#include <unistd.h>

namespace vantrel {

SvgRenderer::SvgRenderer(QString program, QStringList sources, QString cache)
    : program_(std::move(program)), sources_(std::move(sources)), cache_(std::move(cache)) {
  // One reader thread, so PNGs are read one at a time.
  readers_.setMaxThreadCount(1);
}

SvgRenderer::~SvgRenderer() {
  if (running_) {
    // Disconnecting first stops the finished handler from running here and starting another batch.
    running_->disconnect();
    running_->kill();
    running_->waitForFinished(2000);
    delete running_;
  }
  readers_.waitForDone();
}

QString SvgRenderer::DefaultCacheFolder() {
  const QString xdg = qEnvironmentVariable("XDG_CACHE_HOME");
  if (!xdg.isEmpty() && QDir::isAbsolutePath(xdg)) return xdg + QStringLiteral("/vantrel");
  QString home = qEnvironmentVariable("HOME");
  if (home.isEmpty() || !QDir::isAbsolutePath(home)) {
    // When HOME is unset or relative, the passwd entry's directory is used, if there is one.
    if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) home = QString::fromLocal8Bit(pw->pw_dir);
  }
  return home + QStringLiteral("/.cache/vantrel");
}

void SvgRenderer::Render(const std::vector<Request>& requests,
                         std::function<void(const Request&, const QImage&)> done) {
  // One run of the renderer per language: each reads its language's
  // sources first.
  std::vector<QString> languages;
  // Languages keep first-appearance order, so requests en, ja, en give an en batch of two, then a
  // ja batch of one.
  for (const Request& r : requests)
    if (std::find(languages.begin(), languages.end(), r.language) == languages.end()) languages.push_back(r.language);
  for (const QString& language : languages) {
    Batch batch{{}, done};
    for (const Request& r : requests)
      if (r.language == language) batch.requests.push_back(r);
    batches_.push_back(std::move(batch));
  }
  // When a process is running, its finished handler starts the next batch.
  if (!running_) StartNext();
}

void SvgRenderer::StartNext() {
  if (batches_.empty()) return;
  // The batch is copied out before pop_front so that the handlers can capture it by value.
  const Batch batch = batches_.front();
  batches_.pop_front();
  QStringList args{QStringLiteral("--cache"), cache_};
  // A language's sources (svg/<language>/<group>/, the pictures with words)
  // before the common ones.
  const QString language = batch.requests.front().language;
  for (const QString& folder : sources_) {
    // Sources {a, b} in language en give a/en, a, b/en, b.
    if (!language.isEmpty()) args << QStringLiteral("--sources") << folder + QLatin1Char('/') + language;
    args << QStringLiteral("--sources") << folder;
  }
  for (const Request& r : batch.requests) {
    // The renderer knows a picture by its name in the img folder.
    const QString name = r.file.section(QLatin1Char('\\'), -1).section(QLatin1Char('/'), -1);
    args << QStringLiteral("--job") << name
         << QStringLiteral("%1x%2").arg(r.size.width()).arg(r.size.height());
  }
  running_ = new QProcess;
  running_->setProcessChannelMode(QProcess::SeparateChannels);
  running_->setStandardInputFile(QProcess::nullDevice());
  running_->setStandardErrorFile(QProcess::nullDevice());
  QObject::connect(running_, &QProcess::finished, &deliver_, [this, batch](int, QProcess::ExitStatus) {
    const QByteArray output = running_->readAllStandardOutput();
    // deleteLater, because this runs inside the process's own signal.
    running_->deleteLater();
    running_ = nullptr;
    Finished(batch, output);
    StartNext();
  });
  QObject::connect(running_, &QProcess::errorOccurred, &deliver_, [this, batch](QProcess::ProcessError error) {
    // Other errors are followed by finished, which cleans up; handling them here too would answer
    // the batch twice.
    if (error != QProcess::FailedToStart) return;  // the end is reported by finished()
    running_->deleteLater();
    running_ = nullptr;
    Finished(batch, {});
    StartNext();
  });
  running_->start(program_, args);
}

void SvgRenderer::Finished(const Batch& batch, const QByteArray& output) {
  const QList<QByteArray> lines = output.split('\n');
  // Line i answers request i; a missing line or a first field other than "ok" leaves png empty,
  // and that request gets a null image.
  for (std::size_t i = 0; i < batch.requests.size(); ++i) {
    const Request request = batch.requests[i];
    const QList<QByteArray> fields =
        i < static_cast<std::size_t>(lines.size()) ? lines[static_cast<qsizetype>(i)].split('\t') : QList<QByteArray>{};
    const QString png = fields.size() >= 2 && fields[0] == "ok" ? QString::fromLocal8Bit(fields[1]) : QString();
    auto done = batch.done;
    readers_.start([this, request, png, done] {
      QImage image;
      if (!png.isEmpty()) {
        QImageReader reader(png, "png");
        // A rendering is at most the size asked for.
        reader.setAllocationLimit(1024);  // MB; the size is checked first
        // A PNG of any other size gives a null image.
        if (reader.size() == request.size) image = reader.read().convertToFormat(QImage::Format_RGB32);
      }
      // Queued to deliver_, so done runs on deliver_'s thread, not the reader's.
      QMetaObject::invokeMethod(&deliver_, [request, image, done] { done(request, image); }, Qt::QueuedConnection);
    });
  }
}

}  // namespace vantrel

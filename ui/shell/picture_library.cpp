#include "ui/shell/picture_library.h"

#include <QTimer>

#include <cmath>

#include "engine/match_state.h"
#include "ui/shell/picture_store.h"
#include "ui/shell/pictures.h"

namespace vantrel {

struct PictureLibrary::Pending {
  QTimer timer;
  QTimer announce;  // one call of onRendered for renderings that arrive together
};

namespace {

QString FromUtf8(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// The mark on every picture the library gives: the file it was read from.
const QString FileMark = QStringLiteral("vantrel-file");

// How many pixels a cell of `design` logical pixels takes at `scale`, never
// fewer than it covers on the screen.
// How much of the renderings the library keeps (a page C picture at zoom 3
// on a 2× screen alone is 160 MB).
constexpr qsizetype kKeptRenderingBytes = qsizetype(192) << 20;

int PixelsAt(qreal design, qreal scale) { return static_cast<int>(std::ceil(design * scale - 1e-6)); }

}  // namespace

PictureLibrary::PictureLibrary(const std::string& programDir, std::unique_ptr<VectorRenderer> renderer)
    : programDir_(programDir), renderer_(std::move(renderer)), pending_(std::make_unique<Pending>()) {
  pending_->timer.setSingleShot(true);
  QObject::connect(&pending_->timer, &QTimer::timeout, [this] { StartRenderings(); });
  pending_->announce.setSingleShot(true);
  pending_->announce.setInterval(0);
  QObject::connect(&pending_->announce, &QTimer::timeout, [this] {
    if (onRendered) onRendered();
  });
}

PictureLibrary::~PictureLibrary() = default;

qreal PictureLibrary::DensityFor(qreal screenScale) {
  if (screenScale <= 1.0) return 1.0;
  if (screenScale <= 2.0) return 2.0;
  return screenScale;
}

void PictureLibrary::SetLanguage(const QString& language) { language_ = language; }

const PictureStore& PictureLibrary::Store() {
  if (!store_ || storeDir_ != programDir_) {
    store_.reset();  // the old one goes first: one store mapped at a time
    store_ = std::make_unique<PictureStore>(PictureStore::FileIn(QString::fromStdString(programDir_)));
    storeDir_ = programDir_;
  }
  return *store_;
}

QString PictureLibrary::FileFor(std::string_view file) {
  const QString common = FromUtf8(file);
  if (language_.isEmpty()) return common;
  // "\img\Title-Back.bmp" -> "\img\en\Title-Back.bmp"
  const qsizetype name = common.lastIndexOf(QLatin1Char('\\')) + 1;
  const QString own = common.left(name) + language_ + QLatin1Char('\\') + common.mid(name);
  const QString path = QString::fromStdString(ProgramFile(programDir_, own.toStdString()));
  const auto known = ownRendering_.constFind(path);
  const bool there = known != ownRendering_.constEnd()
                         ? *known
                         : *ownRendering_.insert(path, PictureExists(QString::fromStdString(programDir_),
                                                                     own.toStdString(), &Store()));
  return there ? own : common;
}

PictureLibrary::Shown PictureLibrary::ShownOf(const QImage& picture) {
  if (picture.isNull()) return {};
  return {picture.devicePixelRatio(), picture.text(FileMark)};
}

QImage PictureLibrary::ReadFile(const QString& key, const QString& file, int density) {
  QImage read = LoadPictureFor(QString::fromStdString(programDir_), file.toStdString(), density, &Store());
  if (density == 2 && read.devicePixelRatio() == 1.0) onlyOnce_.insert(key);
  designs_.insert(key, read.deviceIndependentSize());
  read.setText(FileMark, file);
  if (onRead) onRead(file);
  return read;
}

QImage PictureLibrary::Picture(std::string_view file, qreal screenScale, const Shown& shown) {
  return Fine(file, screenScale, QSize(1, 1), shown);
}

QImage PictureLibrary::Strip(std::string_view file, qreal screenScale, QSize cells, const Shown& shown) {
  return Fine(file, screenScale, cells, shown);
}

QImage PictureLibrary::Fitted(std::string_view file, qreal screenScale, const QImage& shown) {
  QImage better = Picture(file, screenScale, ShownOf(shown));
  return better.isNull() ? shown : better;
}

QImage PictureLibrary::Fine(std::string_view fileAsked, qreal screenScale, QSize cells, const Shown& shown) {
  const QString file = FileFor(fileAsked);
  // Known by its whole path: a test may point the game at another folder.
  const QString key = QString::fromStdString(programDir_) + file;
  const qreal density = DensityFor(screenScale);
  const auto same = [](qreal a, qreal b) { return std::abs(a - b) < 1e-9; };
  // What is shown is the same file (a picture read in another language is
  // not, whatever its density).
  const bool sameFile = shown.file.isEmpty() || shown.file == file;
  const auto alreadyShown = [&](qreal d) { return sameFile && same(shown.density, d); };
  if (density <= 2.0) {
    // The files. A 1x picture standing in for a missing twice-size one is
    // not read again for the same density either.
    if (alreadyShown(density) || (density == 2.0 && alreadyShown(1.0) && onlyOnce_.contains(key))) return {};
    return ReadFile(key, file, static_cast<int>(density));
  }

  // Above twice the designed size: a rendering of the vector source, and
  // until it is ready, the finest picture at hand.
  QImage atHand;
  if (!sameFile || shown.density < 2.0 || !designs_.contains(key)) {
    atHand = ReadFile(key, file, 2);
    if (atHand.devicePixelRatio() < 2.0 && alreadyShown(1.0)) atHand = QImage();  // nothing finer
  }
  if (!renderer_ || cells.isEmpty()) return atHand;
  const QSizeF design = designs_.value(key);
  // At the size shown, never a pixel smaller; a strip a whole number of
  // pixels per cell.
  const QSize size(PixelsAt(design.width() / cells.width(), screenScale) * cells.width(),
                   PixelsAt(design.height() / cells.height(), screenScale) * cells.height());
  for (auto r = renderings_.begin(); r != renderings_.end(); ++r) {
    if (r->file != key || r->image.size() != size) continue;
    // Kept longest: the renderings used last.
    Rendering used = std::move(*r);
    renderings_.erase(r);
    renderings_.push_back(used);
    return alreadyShown(used.image.devicePixelRatio()) ? QImage() : used.image;
  }
  // A language's own rendering is drawn from that language's sources.
  Ask(key, file, file == FromUtf8(fileAsked) ? QString() : language_, size, design.width());
  return atHand;
}

void PictureLibrary::Ask(const QString& key, const QString& file, const QString& language, QSize size,
                         qreal designWidth) {
  if (asked_.value(key).size == size) return;  // on its way
  asked_.insert(key, {size, designWidth, file, language});
  queue_.push_back({key, size, language});
  pending_->timer.start(renderDelayMs_);
}

void PictureLibrary::StartRenderings() {
  // Only the latest size asked for each picture is still wanted.
  std::vector<VectorRenderer::Request> wanted;
  for (const VectorRenderer::Request& r : queue_)
    if (asked_.value(r.file).size == r.size) wanted.push_back(r);
  queue_.clear();
  if (wanted.empty()) return;
  renderer_->Render(wanted, [this](const VectorRenderer::Request& request, const QImage& image) {
    const Asked asked = asked_.value(request.file);
    if (asked.size != request.size) return;  // no longer the size shown
    asked_.remove(request.file);
    if (image.isNull() || image.size() != request.size) return;  // the twice-size picture stays
    // One rendering per picture: the one of the size now shown.
    std::erase_if(renderings_, [&](const Rendering& r) { return r.file == request.file; });
    QImage rendering = image;
    rendering.setDevicePixelRatio(image.width() / asked.designWidth);
    rendering.setText(FileMark, asked.file);
    renderings_.push_back({request.file, rendering});
    // The pages shown hold their own copies; beyond that, only so much is
    // kept for going back to a page.
    qsizetype bytes = 0;
    for (const Rendering& r : renderings_) bytes += r.image.sizeInBytes();
    while (bytes > kKeptRenderingBytes && renderings_.size() > 1) {
      bytes -= renderings_.front().image.sizeInBytes();
      renderings_.pop_front();
    }
    pending_->announce.start();
  });
}

}  // namespace vantrel

#include "ui/shell/picture_library.h"

#include <QTimer>

#include <cmath>

#include "ui/shell/pictures.h"

namespace vantrel {

struct PictureLibrary::Pending {
  QTimer timer;
  QTimer announce;  // one call of onRendered for renderings that arrive together
};

namespace {

// The key for a picture in the tables: its file name as the game reads it.
QString Key(std::string_view file) { return QString::fromUtf8(file.data(), static_cast<qsizetype>(file.size())); }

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

QImage PictureLibrary::ReadFile(const QString& key, std::string_view file, int density) {
  QImage read = LoadPictureFor(QString::fromStdString(programDir_), file, density);
  if (density == 2 && read.devicePixelRatio() == 1.0) onlyOnce_.insert(key);
  designs_.insert(key, read.deviceIndependentSize());
  return read;
}

QImage PictureLibrary::Picture(std::string_view file, qreal screenScale, qreal shownDensity) {
  return Fine(file, screenScale, QSize(1, 1), shownDensity);
}

QImage PictureLibrary::Strip(std::string_view file, qreal screenScale, QSize cells, qreal shownDensity) {
  return Fine(file, screenScale, cells, shownDensity);
}

QImage PictureLibrary::Fitted(std::string_view file, qreal screenScale, const QImage& shown) {
  QImage better = Picture(file, screenScale, shown.isNull() ? 0.0 : shown.devicePixelRatio());
  return better.isNull() ? shown : better;
}

QImage PictureLibrary::Fine(std::string_view file, qreal screenScale, QSize cells, qreal shownDensity) {
  // Known by its whole path: a test may point the game at another folder.
  const QString key = QString::fromStdString(programDir_) + Key(file);
  const qreal density = DensityFor(screenScale);
  const auto same = [](qreal a, qreal b) { return std::abs(a - b) < 1e-9; };
  if (density <= 2.0) {
    // The files. A 1x picture standing in for a missing twice-size one is
    // not read again for the same density either.
    if (same(shownDensity, density) || (density == 2.0 && same(shownDensity, 1.0) && onlyOnce_.contains(key)))
      return {};
    return ReadFile(key, file, static_cast<int>(density));
  }

  // Above twice the designed size: a rendering of the vector source, and
  // until it is ready, the finest picture at hand.
  QImage atHand;
  if (shownDensity < 2.0 || !designs_.contains(key)) {
    atHand = ReadFile(key, file, 2);
    if (atHand.devicePixelRatio() < 2.0 && same(shownDensity, 1.0)) atHand = QImage();  // nothing finer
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
    return same(shownDensity, used.image.devicePixelRatio()) ? QImage() : used.image;
  }
  Ask(key, size, design.width());
  return atHand;
}

void PictureLibrary::Ask(const QString& file, QSize size, qreal designWidth) {
  if (asked_.value(file).size == size) return;  // on its way
  asked_.insert(file, {size, designWidth});
  queue_.push_back({file, size});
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

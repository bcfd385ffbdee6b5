/*
 * Builds the fixed 800×600 gallery screen: a background, a picture button per kGalleryButtons
 * entry that calls OpenGalleryPage with its index, and an exit button that calls LeaveGallery. All
 * pictures are read once, at one scale, before the buttons are made. Escape goes through the exit
 * button, closing goes to HandleWindowClose, and a zoom change swaps in a finer background.
 */
#include "ui/gallery/kor_omake_mode.h"

#include <QKeyEvent>
#include <QPainter>

#include <algorithm>

#include <vector>

#include "engine/progression.h"
#include "engine/vocabulary.h"
#include "ui/front/closing.h"
#include "ui/front/front_pictures.h"
#include "ui/front/picture_controls.h"
#include "ui/gallery/bonus_pages.h"
#include "ui/shell/picture_library.h"

namespace vantrel {
namespace {

// QRect takes x, y, width, height, so the PixelRect fields carry across one to one.
QRect ToRect(PixelRect r) { return {r.left, r.top, r.width, r.height}; }

}  // namespace

Kor_OmakeMode::Kor_OmakeMode(AppServices& services) : services_(services) {
  PictureLibrary& pictures = services.pictures;
  const qreal scale = ScreenScaleFor(*this, QSize(800, 600));
  background_.Set(pictures.Picture(pic::OmakeBack, scale));
  std::vector<QPixmap> thumbnails;
  for (const GalleryButtonInfo& button : kGalleryButtons)
    thumbnails.push_back(QPixmap::fromImage(pictures.Picture(button.thumbnail, scale)));
  const QPixmap exitFace = QPixmap::fromImage(pictures.Picture(pic::OmakeExit, scale));

  setObjectName("Kor_OmakeMode");
  setWindowTitle(QString::fromUtf8(text::WindowCaption.data(), text::WindowCaption.size()));
  setFixedSize(800, 600);

  // Made in the order they are seen, rows from top to bottom, so Tab walks
  // them as the arrow keys do.
  std::vector<GalleryButtonInfo> seen(kGalleryButtons.begin(), kGalleryButtons.end());
  // Sorts by top, then by left. stable_sort keeps table order when two places tie on both.
  // Example: places at (top 10, left 300), (10, 100) and (200, 0) come out as (10, 100), (10,
  // 300), (200, 0).
  std::stable_sort(seen.begin(), seen.end(), [](const GalleryButtonInfo& a, const GalleryButtonInfo& b) {
    return a.place.top != b.place.top ? a.place.top < b.place.top : a.place.left < b.place.left;
  });
  for (const GalleryButtonInfo& info : seen) {
    // thumbnails follows kGalleryButtons order, so this lookup relies on each entry's index being
    // its position in that table.
    auto* button = new PictureButton(thumbnails[static_cast<std::size_t>(info.index)], this);
    button->setObjectName(QString("Command_Omake(%1)").arg(info.index));
    button->setGeometry(ToRect(info.place));
    button->FollowZoom(pictures, info.thumbnail);
    // Copied into the lambda because `info` lives in `seen`, which is gone once the constructor
    // returns.
    const int index = info.index;
    connect(button, &QAbstractButton::clicked, this,
            [this, index] { OpenGalleryPage(services_.screens, index); });
  }
  auto* exitButton = new PictureButton(exitFace, this);
  exitButton_ = exitButton;
  exitButton->setObjectName("Command_Exit");
  exitButton->setGeometry(ToRect(kGalleryExitPlace));
  exitButton->FollowZoom(pictures, pic::OmakeExit);
  connect(exitButton, &QAbstractButton::clicked, this, [this] { LeaveGallery(services_.screens); });
}

void Kor_OmakeMode::Form_Activate() {
  services_.sound.CloseAllSnd();
  services_.gv.GalleryMode = true;
  FocusFirstControl(this);
}

void Kor_OmakeMode::keyPressEvent(QKeyEvent* event) {
  // Escape leaves, as the exit button does.
  if (event->key() == Qt::Key_Escape && !event->isAutoRepeat()) {
    // Repeats of a held key are skipped, so the exit fires once. click() runs the same slot a
    // mouse click would.
    exitButton_->click();
    return;
  }
  QWidget::keyPressEvent(event);
}

void Kor_OmakeMode::closeEvent(QCloseEvent* event) { HandleWindowClose(services_, this, event); }

void Kor_OmakeMode::ZoomChanged() {
  const QImage finer = services_.pictures.Picture(pic::OmakeBack, ScreenScaleOf(*this),
                                                  PictureLibrary::ShownOf(background_.Picture()));
  // A null image means nothing finer is available: the current background stays and no repaint is
  // asked for.
  if (!finer.isNull()) {
    background_.Set(finer);
    update();
  }
}

void Kor_OmakeMode::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  background_.Draw(painter, rect());
}

}  // namespace vantrel

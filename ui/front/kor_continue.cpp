/*
 * Builds the continue screen at a fixed 800×600 on a black background: a text picture and two
 * picture buttons, each read at the scale the window's screen wants and told which picture file to
 * read again when the zoom changes. The Yes button hands the screen manager to ContinueYes, and
 * the No button hands the game values and the screen manager to ContinueNo. Activation only places
 * the keyboard focus, and closing the window is passed to HandleWindowClose with the shared
 * services.
 */
#include "ui/front/kor_continue.h"

#include <QPalette>

#include "engine/progression.h"
#include "engine/vocabulary.h"
#include "ui/front/closing.h"
#include "ui/front/front_pictures.h"
#include "ui/front/picture_controls.h"
#include "ui/shell/page_zoom.h"
#include "ui/shell/picture_library.h"

namespace vantrel {
namespace {

ClickablePicture* MakePicture(QWidget* parent, const char* name, const QImage& picture, QRect place) {
  auto* label = new ClickablePicture(parent);
  label->setObjectName(name);
  label->setPixmap(QPixmap::fromImage(picture));
  label->setGeometry(place);
  return label;
}

}  // namespace

Kor_Continue::Kor_Continue(AppServices& services) : services_(services) {
  PictureLibrary& pictures = services.pictures;
  // The scale is worked out for the 800×600 design size, and all three pictures are read with it
  // before any control exists.
  const qreal scale = ScreenScaleFor(*this, QSize(800, 600));
  const QImage text = pictures.Picture(pic::ContinueText, scale);
  const QImage yes = pictures.Picture(pic::ContinueYes, scale);
  const QImage no = pictures.Picture(pic::ContinueNo, scale);

  setObjectName("Kor_Continue");
  setWindowTitle(QString::fromUtf8(text::WindowCaption.data(), text::WindowCaption.size()));
  setFixedSize(800, 600);
  QPalette black = palette();
  black.setColor(QPalette::Window, Qt::black);
  setPalette(black);
  setAutoFillBackground(true);

  // The rectangle is x, y, width, height; a ClickablePicture stretches its picture to fill it.
  image1_ = MakePicture(this, "Image1", text, {61, 85, 661, 227});
  image1_->FollowZoom(pictures, pic::ContinueText);
  // Yes and No are picture buttons like every other: they light up under
  // the mouse and can be chosen with the keyboard.
  image2_ = new PictureButton(QPixmap::fromImage(yes), this);
  image2_->setObjectName("Image2");
  image2_->setGeometry(184, 371, 179, 62);
  image3_ = new PictureButton(QPixmap::fromImage(no), this);
  image3_->setObjectName("Image3");
  image3_->setGeometry(421, 371, 179, 62);
  image2_->FollowZoom(pictures, pic::ContinueYes);
  image3_->FollowZoom(pictures, pic::ContinueNo);

  // With this as the context object, Qt drops the connections when the window is destroyed, so the
  // lambdas never outlive the services_ reference they use.
  connect(image2_, &QAbstractButton::clicked, this, [this] { ContinueYes(services_.screens); });
  connect(image3_, &QAbstractButton::clicked, this,
          [this] { ContinueNo(services_.gv, services_.screens); });
}

// Yes is created before No, so Yes comes first in the focus chain; a focus already on a visible
// control is left where it is.
void Kor_Continue::Form_Activate() { FocusFirstControl(this); }

void Kor_Continue::closeEvent(QCloseEvent* event) { HandleWindowClose(services_, this, event); }

}  // namespace vantrel

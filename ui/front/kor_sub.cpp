#include "ui/front/kor_sub.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>

#include "engine/progression.h"
#include "engine/vocabulary.h"
#include "ui/front/front_pictures.h"
#include "ui/front/language_switch.h"
#include "ui/front/picture_controls.h"
#include "ui/front/settings_access.h"
#include "ui/shell/keyboard_use.h"
#include "ui/shell/picture_library.h"
#include "ui/shell/pictures.h"
#include "ui/shell/theme.h"

namespace vantrel {
namespace {


PictureButton* MakeButton(QWidget* parent, const char* name, const QPixmap& face, QRect place) {
  auto* button = new PictureButton(face, parent);
  button->setObjectName(name);
  button->setGeometry(place);
  return button;
}

// The check boxes have no captions: their labels are part of the background.
QCheckBox* MakeCheckBox(QWidget* parent, const char* name, QRect place) {
  auto* box = new QCheckBox(parent);
  box->setObjectName(name);
  box->setGeometry(place);
  return box;
}

}  // namespace

Kor_Sub::Kor_Sub(AppServices& services) : services_(services) {
  // Every picture is read before any control exists, so a missing file
  // leaves nothing half built.
  const qreal scale = ScreenScaleFor(*this, QSize(800, 600));
  PictureLibrary& pictures = services.pictures;
  const auto read = [&](std::string_view file) { return pictures.Picture(file, scale); };
  background_.Set(read(pic::TitleBack));
  const QPixmap chara0 = QPixmap::fromImage(read(pic::TitleChara0));
  const QPixmap chara1 = QPixmap::fromImage(read(pic::TitleChara1));
  const QPixmap chara2 = QPixmap::fromImage(read(pic::TitleChara2));
  const QPixmap cgMode = QPixmap::fromImage(read(pic::TitleCGMode));
  const QPixmap quit = QPixmap::fromImage(read(pic::TitleQuit));

  setObjectName("Kor_Sub");
  setWindowTitle(QString::fromUtf8(text::WindowCaption.data(), text::WindowCaption.size()));
  setFixedSize(800, 600);

  // From top to bottom the characters 0, 2 and 1.
  command4_ = MakeButton(this, "Command4", chara0, {523, 183, 264, 58});
  command6_ = MakeButton(this, "Command6", chara2, {523, 245, 264, 58});
  command5_ = MakeButton(this, "Command5", chara1, {523, 306, 264, 58});
  commandOmake_ = MakeButton(this, "Command_Omake", cgMode, {523, 413, 265, 44});
  commandOmake_->hide();
  command4_->FollowZoom(pictures, pic::TitleChara0);
  command6_->FollowZoom(pictures, pic::TitleChara2);
  command5_->FollowZoom(pictures, pic::TitleChara1);
  commandOmake_->FollowZoom(pictures, pic::TitleCGMode);
  checkSE_ = MakeCheckBox(this, "CheckSE", {540, 475, 13, 13});
  checkBGM_ = MakeCheckBox(this, "CheckBGM", {667, 477, 11, 10});
  lowSpecMode_ = MakeCheckBox(this, "LowSpecMode", {541, 522, 13, 12});
  // The choice of language, in the switches' panel beside SMOOTH SCROLL,
  // in the letters of the labels drawn there.
  if (services.language) {
    auto* language = new LanguageSwitch(*services.language, this);
    QFont font = language->font();
    font.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("IPAPGothic")});
    font.setPixelSize(12);
    font.setBold(true);
    language->setFont(font);
    language->setGeometry(688, 517, 94, 22);
  }
  command2_ = MakeButton(this, "Command2", quit, {523, 551, 265, 44});
  command2_->FollowZoom(pictures, pic::TitleQuit);

  connect(command4_, &QAbstractButton::clicked, this, [this] { StartMatchAgainst(0); });
  connect(command5_, &QAbstractButton::clicked, this, [this] { StartMatchAgainst(1); });
  connect(command6_, &QAbstractButton::clicked, this, [this] { StartMatchAgainst(2); });
  connect(commandOmake_, &QAbstractButton::clicked, this,
          [this] { services_.screens.OpenFromTitle(ScreenId::Kor_OmakeMode); });
  connect(command2_, &QAbstractButton::clicked, this, [this] { Quit(); });

  const auto store = [this](QCheckBox* box, std::string_view key, std::string_view section) {
    connect(box, &QCheckBox::clicked, this, [this, key, section](bool checked) {
      StoreSetting(services_, checked ? setting::On : setting::Off, key, section);
    });
  };
  store(checkBGM_, setting::BGM, setting::Sound);
  store(checkSE_, setting::SE, setting::Sound);
  store(lowSpecMode_, setting::LOW, setting::SPEC);
  for (QCheckBox* box : {checkSE_, checkBGM_, lowSpecMode_}) box->installEventFilter(this);
}

bool Kor_Sub::eventFilter(QObject* watched, QEvent* event) {
  auto* box = qobject_cast<QCheckBox*>(watched);
  if (!box) return QWidget::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::FocusIn:
    case QEvent::FocusOut: {
      // The ring lies around the box, on the page.
      const int reach = Zoomed(theme::FocusRingReach, ZoomOf(*this)) + 1;
      update(box->geometry().adjusted(-reach, -reach, reach, reach));
      break;
    }
    case QEvent::KeyPress:
      if (MoveFocusByArrow(*box, static_cast<QKeyEvent*>(event)->key())) return true;
      break;
    default:
      break;
  }
  return QWidget::eventFilter(watched, event);
}

void Kor_Sub::FitPicturesToScreen() {
  // The background here, the buttons by themselves.
  NotifyZoomAware(*this);
}

void Kor_Sub::ZoomChanged() {
  const QImage finer =
      services_.pictures.Picture(pic::TitleBack, ScreenScaleFor(*this, QSize(800, 600)),
                                 PictureLibrary::ShownOf(background_.Picture()));
  if (!finer.isNull()) {
    background_.Set(finer);
    update();
  }
}

bool Kor_Sub::event(QEvent* event) {
  // Sent when the window has moved to a screen of its own (another monitor).
  if (event->type() == QEvent::ScreenChangeInternal) FitPicturesToScreen();
  return QWidget::event(event);
}

void Kor_Sub::Form_Activate() {
  services_.sound.CloseAllSnd();
  FitPicturesToScreen();

  // A stored "1" checks a box; nothing here ever unchecks one.
  if (SettingIsSet(services_, setting::BGM, setting::Sound)) checkBGM_->setChecked(true);
  if (SettingIsSet(services_, setting::SE, setting::Sound)) checkSE_->setChecked(true);
  if (SettingIsSet(services_, setting::LOW, setting::SPEC)) lowSpecMode_->setChecked(true);

  const bool allCleared = SettingIsSet(services_, setting::CH0, setting::CLR) &&
                          SettingIsSet(services_, setting::CH1, setting::CLR) &&
                          SettingIsSet(services_, setting::CH2, setting::CLR);
  if (allCleared) commandOmake_->show();  // and it stays for the rest of the run

  // Whoever is back on the title has left the gallery, whatever the file
  // says now: a run started from here must lead on through its stages.
  services_.gv.GalleryMode = false;
  FocusFirstControl(this);
}

bool Kor_Sub::CheckSE() const { return checkSE_->isChecked(); }
bool Kor_Sub::CheckBGM() const { return checkBGM_->isChecked(); }
bool Kor_Sub::LowSpecMode() const { return lowSpecMode_->isChecked(); }

void Kor_Sub::StartMatchAgainst(int character) {
  ChooseCharacter(services_.gv, character);
  OpenBattleScreen();
}

void Kor_Sub::OpenBattleScreen() { services_.screens.OpenFromTitle(ScreenId::Kor_Main); }

void Kor_Sub::Quit() {
  services_.sound.CloseAllSnd();
  services_.exit.EndProgram();
}

void Kor_Sub::closeEvent(QCloseEvent* event) {
  // The title alone ends the program without a question.
  event->accept();
  Quit();
}

void Kor_Sub::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  background_.Draw(painter, rect());
  // A check box is too small to show the keyboard's focus inside itself.
  for (QCheckBox* box : {checkSE_, checkBGM_, lowSpecMode_})
    if (box->hasFocus() && KeyboardInUse(*box)) theme::PaintFocusRing(painter, box->geometry(), ZoomOf(*this));
}

}  // namespace vantrel

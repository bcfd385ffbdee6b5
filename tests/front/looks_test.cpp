// The game's look on the title, continue and gallery screens: the picture
// buttons' hover and pressed faces, the title's check boxes drawn to their
// own sizes, and the keyboard that works every screen without a mouse.
#include <QApplication>
#include <QCheckBox>
#include <QTest>

#include <cmath>

#include "front/window_fixture.h"
#include "ui/front/picture_controls.h"
#include "ui/gallery/kor_omake_cg.h"
#include "ui/shell/keyboard_use.h"
#include "ui/shell/page_zoom.h"
#include "ui/shell/theme.h"

namespace vantrel::testing {
namespace {

using S = ScreenId;

class Looks : public WindowFixture {
 protected:
  static QImage Face(QWidget* w) { return w->grab().toImage().convertToFormat(QImage::Format_RGB32); }
  static int Brightness(const QImage& image) {
    qint64 sum = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) sum += qGray(image.pixel(x, y));
    return static_cast<int>(sum / (image.width() * image.height()));
  }
  // The window on screen, once the desktop has made it the active one.
  QWidget* ActiveScreen() {
    QWidget* window = Window(Shown());
    EXPECT_TRUE(QTest::qWaitForWindowActive(window)) << "the screen on show is the active window";
    return window;
  }
  // The keyboard's key to whatever has the focus.
  void Key(Qt::Key key) {
    ActiveScreen();
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr) << "something has the keyboard focus";
    QTest::keyClick(focus, key);
  }
  QString FocusName() {
    ActiveScreen();
    QWidget* focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QString();
  }
  // A pixel of the picture as the pressed face shows it.
  static QRgb PressedColourOf(QRgb pixel) {
    QImage one(1, 1, QImage::Format_RGB32);
    one.setPixel(0, 0, pixel);
    return theme::PressedFace(one).pixel(0, 0);
  }
};

TEST_F(Looks, EveryPictureButtonLightsUnderTheMouseAndDarkensWhenHeld) {
  // Each screen on its own, as the player meets it.
  const std::pair<S, std::vector<const char*>> table[] = {
      {S::Kor_Sub, {"Command4", "Command6", "Command5", "Command2"}},
      {S::Kor_Continue, {"Image2", "Image3"}},
      {S::Kor_OmakeMode, {"Command_Omake(0)", "Command_Omake(10)", "Command_Exit"}},
  };
  Start();
  for (const auto& [screen, buttons] : table) {
    if (screen != S::Kor_Sub) {
      if (Window(S::Kor_Continue)) Window(S::Kor_Continue)->hide();
      screens.OpenFromTitle(screen);
    }
    QWidget* window = Window(screen);
    for (const char* name : buttons) {
      SCOPED_TRACE(name);
      auto* button = dynamic_cast<PictureButton*>(Button(screen, name));
      ASSERT_NE(button, nullptr) << "a picture button";
      QTest::mouseMove(window, QPoint(1, 1));
      ASSERT_EQ(button->CurrentLook(), PictureButton::Look::Normal);
      const QImage normal = Face(button);

      QTest::mouseMove(button, button->rect().center());
      EXPECT_EQ(button->CurrentLook(), PictureButton::Look::Hover);
      const QImage hover = Face(button);
      EXPECT_GT(Brightness(hover), Brightness(normal) + 10) << "brighter under the mouse";

      button->setDown(true);
      EXPECT_EQ(button->CurrentLook(), PictureButton::Look::Pressed);
      const QImage pressed = Face(button);
      button->setDown(false);
      EXPECT_LT(Brightness(pressed), Brightness(normal) - 10) << "darker while held";
      // Shifted one pixel down and right.
      EXPECT_EQ(pressed.pixel(5, 5), theme::PressedFace(normal).pixel(5, 5));
      EXPECT_EQ(theme::PressedFace(normal).pixel(6, 6), PressedColourOf(normal.pixel(5, 5)));
      QTest::mouseMove(window, QPoint(1, 1));
      EXPECT_EQ(Face(button), normal) << "back to its own face";
    }
  }
}

TEST_F(Looks, TheCheckBoxesAreDrawnToTheirOwnSizes) {
  Start();
  for (const char* name : {"CheckSE", "CheckBGM", "LowSpecMode"}) {
    SCOPED_TRACE(name);
    QAbstractButton* box = Button(S::Kor_Sub, name);
    const QImage plain = Face(box);
    const int w = box->width(), h = box->height();
    // A brass frame on all four edges, whatever the box's size.
    for (QPoint corner : {QPoint(0, 0), QPoint(w - 1, 0), QPoint(0, h - 1), QPoint(w - 1, h - 1),
                          QPoint(w / 2, 0), QPoint(w / 2, h - 1), QPoint(0, h / 2), QPoint(w - 1, h / 2)})
      EXPECT_EQ(QColor(plain.pixel(corner)), theme::Brass) << corner.x() << "," << corner.y();
    EXPECT_EQ(QColor(plain.pixel(w / 2, h / 2)), theme::Navy) << "an empty well";
    box->setChecked(true);
    EXPECT_NE(Face(box).pixel(w / 2, h / 2), plain.pixel(w / 2, h / 2)) << "the tick shows";
    box->setChecked(false);
  }
}

// The focus ring and its surroundings, as the page shows them.
QImage AroundControl(QWidget& page, QWidget& control) {
  const int reach = Zoomed(theme::FocusRingReach, ZoomOf(page)) + 2;
  return page.grab(control.geometry().adjusted(-reach, -reach, reach, reach)).toImage();
}

TEST_F(Looks, EveryControlThatTakesTheFocusShowsItWhileTheKeyboardWorks) {
  WriteSettingsFile("[CLR]\nCH0=1\nCH1=1\nCH2=1\n");  // the gallery button shows
  Start();
  Title().Form_Activate();
  for (const S screen : {S::Kor_Sub, S::Kor_Continue, S::Kor_OmakeMode}) {
    if (screen != S::Kor_Sub) {
      services.screens.SwitchScreen(screen, Shown());
      Settle();
    }
    QWidget& page = *Window(screen);
    ASSERT_EQ(Shown(), screen);
    QTest::mouseMove(&page, QPoint(1, 1));
    std::vector<QWidget*> controls;
    for (QWidget* w : page.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      if ((w->focusPolicy() & Qt::TabFocus) && w->isVisible()) controls.push_back(w);
    ASSERT_GE(controls.size(), 2u);
    if (screen == S::Kor_Sub) {
      ASSERT_EQ(controls.size(), 8u) << "five buttons and three check boxes";
    }
    Key(Qt::Key_Tab);  // the keyboard works the screen from here on
    ASSERT_TRUE(KeyboardInUse(page));
    for (std::size_t i = 0; i < controls.size(); ++i) {
      QWidget& control = *controls[i];
      SCOPED_TRACE(control.objectName().toStdString());
      controls[(i + 1) % controls.size()]->setFocus(Qt::TabFocusReason);
      const QImage without = AroundControl(page, control);
      control.setFocus(Qt::TabFocusReason);
      const QImage with = AroundControl(page, control);
      // Not a hair's change: at least a line twice round the control.
      int changed = 0;
      for (int y = 0; y < with.height(); ++y)
        for (int x = 0; x < with.width(); ++x) changed += with.pixel(x, y) != without.pixel(x, y);
      EXPECT_GE(changed, 4 * (control.width() + control.height())) << "the focus shows";
    }
    // A mouse press: the keyboard is no longer at work, the focus no longer shown.
    QWidget& last = *controls.back();
    controls.front()->setFocus(Qt::TabFocusReason);
    const QImage unfocused = AroundControl(page, last);
    last.setFocus(Qt::TabFocusReason);
    QTest::mousePress(&page, Qt::RightButton, {}, QPoint(1, 1));
    QTest::mouseRelease(&page, Qt::RightButton, {}, QPoint(1, 1));
    EXPECT_FALSE(KeyboardInUse(page));
    EXPECT_TRUE(last.hasFocus());
    EXPECT_EQ(AroundControl(page, last), unfocused) << "no focus shown for the mouse";
  }
}

TEST_F(Looks, TheContinueScreenShowsItsFocusAfterTheReturnThatOpenedItAndNotAfterAClick) {
  Start();
  MouseClick(Button(S::Kor_Sub, "Command4"));
  ASSERT_EQ(Shown(), S::Kor_Main);
  Battle().Lose();
  Settle();
  ASSERT_EQ(Shown(), S::Kor_Continue);
  auto* yes = dynamic_cast<PictureButton*>(Button(S::Kor_Continue, "Image2"));
  ASSERT_EQ(FocusName(), "Image2");
  EXPECT_FALSE(yes->ShowsFocus()) << "the mouse opened it";

  MouseClick(yes);  // the same stage again, and this time the result is answered by Return
  ASSERT_EQ(Shown(), S::Kor_Main);
  Key(Qt::Key_Return);
  Battle().Lose();
  Settle();
  ASSERT_EQ(Shown(), S::Kor_Continue);
  yes = dynamic_cast<PictureButton*>(Button(S::Kor_Continue, "Image2"));
  EXPECT_EQ(FocusName(), "Image2");
  EXPECT_TRUE(yes->ShowsFocus()) << "the keyboard is at work";
  EXPECT_EQ(yes->CurrentLook(), PictureButton::Look::Hover);
}

TEST_F(Looks, TheArrowKeysFollowTheGallerysThumbnailsAsTheyAreSeen) {
  Start();
  services.screens.OpenFromTitle(S::Kor_OmakeMode);
  ASSERT_EQ(Shown(), S::Kor_OmakeMode);
  const auto name = [](int index) { return QString("Command_Omake(%1)").arg(index); };
  EXPECT_EQ(FocusName(), name(0)) << "the first thumbnail has the focus";
  // Rows from top to bottom show the characters 0, 2 and 1; the exit button
  // comes last.
  const QStringList seen = {name(0), name(1), name(2), name(3), name(8),  name(9),     name(10),
                            name(11), name(4), name(5), name(6), name(7), "Command_Exit"};
  for (int i = 1; i < seen.size(); ++i) {
    Key(Qt::Key_Right);
    EXPECT_EQ(FocusName(), seen[i]) << "Right " << i;
  }
  Key(Qt::Key_Right);
  EXPECT_EQ(FocusName(), "Command_Exit") << "it stops at the end";
  for (int i = seen.size() - 2; i >= 0; --i) {
    Key(Qt::Key_Left);
    EXPECT_EQ(FocusName(), seen[i]) << "Left " << i;
  }
  // Down and Up go from row to row in the same column.
  for (const QString& expected : {name(8), name(4), QString("Command_Exit")}) {
    Key(Qt::Key_Down);
    EXPECT_EQ(FocusName(), expected);
  }
  Key(Qt::Key_Up);
  EXPECT_EQ(FocusName(), name(7)) << "the thumbnail nearest the exit button";
  for (const QString& expected : {name(11), name(3), name(3)}) {
    Key(Qt::Key_Up);
    EXPECT_EQ(FocusName(), expected);
  }
  // Tab walks them in the same order.
  Button(S::Kor_OmakeMode, "Command_Omake(0)")->setFocus(Qt::TabFocusReason);
  for (int i = 1; i < seen.size(); ++i) {
    Key(Qt::Key_Tab);
    EXPECT_EQ(FocusName(), seen[i]) << "Tab " << i;
  }
}

TEST_F(Looks, TheTitlesCheckBoxesTakeTheArrowKeysToo) {
  Start();
  Button(S::Kor_Sub, "CheckSE")->setFocus(Qt::TabFocusReason);
  const std::pair<Qt::Key, const char*> steps[] = {
      {Qt::Key_Right, "CheckBGM"}, {Qt::Key_Down, "LowSpecMode"}, {Qt::Key_Up, "CheckSE"},
      {Qt::Key_Down, "LowSpecMode"}, {Qt::Key_Down, "Command2"}, {Qt::Key_Up, "LowSpecMode"},
      {Qt::Key_Left, "CheckBGM"},
  };
  for (const auto& [key, expected] : steps) {
    Key(key);
    EXPECT_EQ(FocusName(), expected);
  }
  EXPECT_FALSE(dynamic_cast<QCheckBox*>(Button(S::Kor_Sub, "CheckBGM"))->isChecked()) << "arrows toggle nothing";
}

TEST_F(Looks, EscapeLeavesTheGalleryAsItsExitButtonAndTurnsAViewersPageAsAClick) {
  Start();
  services.screens.OpenFromTitle(S::Kor_OmakeMode);
  Key(Qt::Key_Escape);
  Settle();
  EXPECT_EQ(Shown(), S::Kor_Sub) << "back on the title";

  // A page A, then a page C from the gallery: Escape does what a click does.
  services.screens.OpenFromTitle(S::Kor_OmakeMode);
  Click(S::Kor_OmakeMode, "Command_Omake(0)");
  Settle();
  ASSERT_EQ(Shown(), S::Kor_OmakeCG0A);
  Key(Qt::Key_Escape);
  Settle();
  ASSERT_EQ(Shown(), S::Kor_OmakeMode);
  Click(S::Kor_OmakeMode, "Command_Omake(2)");
  Settle();
  ASSERT_EQ(Shown(), S::Kor_OmakeCG0C);
  QWidget* second = Window(S::Kor_OmakeCG0C)->findChild<QWidget*>("Image2");
  ASSERT_FALSE(second->isVisible());
  Key(Qt::Key_Escape);
  EXPECT_TRUE(second->isVisible()) << "the first Escape stops the scroll and shows the second picture";
  Key(Qt::Key_Escape);
  Settle();
  EXPECT_EQ(Shown(), S::Kor_OmakeMode);
}

// On screens of fractional density, wherever a check box sits on its
// screen's pixels: its brass frame on whole pixels, all four edges complete.
TEST_F(Looks, TheCheckBoxFramesAreWholeAtFractionalDensities) {
  Start();
  QWidget& title = Title();
  for (const qreal ratio : {1.25, 1.5, 1.75}) {
    for (const char* name : {"CheckSE", "CheckBGM", "LowSpecMode"}) {
      SCOPED_TRACE(std::string(name) + " at " + std::to_string(ratio));
      QWidget& box = *Button(S::Kor_Sub, name);
      QImage image((QSizeF(title.size()) * ratio).toSize(), QImage::Format_RGB32);
      image.setDevicePixelRatio(ratio);
      image.fill(Qt::black);
      // Drawn where it sits on the title, as the screen would draw it.
      box.render(&image, box.geometry().topLeft());
      const QRectF device(QPointF(box.geometry().topLeft()) * ratio, QSizeF(box.geometry().size()) * ratio);
      const int left = static_cast<int>(std::lround(device.left())), top = static_cast<int>(std::lround(device.top()));
      const int right = static_cast<int>(std::lround(device.right())) - 1;
      const int bottom = static_cast<int>(std::lround(device.bottom())) - 1;
      const auto brass = [&](int x, int y) { return QColor(image.pixel(x, y)) == theme::Brass; };
      int missing = 0;
      for (int x = left; x <= right; ++x) missing += !brass(x, top) + !brass(x, bottom);
      for (int y = top; y <= bottom; ++y) missing += !brass(left, y) + !brass(right, y);
      EXPECT_EQ(missing, 0) << "pixels of the frame's edges that are not brass";
      EXPECT_EQ(QColor(image.pixel((left + right) / 2, (top + bottom) / 2)), theme::Navy) << "the well";
    }
  }
}

TEST_F(Looks, TheTitlesButtonsAreWorkedWithTabArrowsAndEnter) {
  Start();
  EXPECT_EQ(FocusName(), "Command4") << "the first button has the focus";
  Key(Qt::Key_Tab);
  EXPECT_EQ(FocusName(), "Command6");
  Key(Qt::Key_Down);
  EXPECT_EQ(FocusName(), "Command5");
  Key(Qt::Key_Up);
  Key(Qt::Key_Return);  // character 2, whose button is the middle one
  ASSERT_EQ(battleLoads.size(), 1u);
  EXPECT_EQ(battleLoads.back(), (std::pair<int, int>{2, 0}));
  EXPECT_EQ(Shown(), S::Kor_Main);
}

TEST_F(Looks, AWholeRunOfPagesAndContinueGoesByKeyboard) {
  Start();
  Key(Qt::Key_Return);  // character 0
  Battle().Lose();
  Settle();
  ASSERT_EQ(Shown(), S::Kor_Continue);
  EXPECT_EQ(FocusName(), "Image2");
  Key(Qt::Key_Enter);  // yes: the same stage again
  Settle();
  ASSERT_EQ(Shown(), S::Kor_Main);
  EXPECT_EQ(battleLoads.back(), (std::pair<int, int>{0, 0}));
  Battle().Win();
  Settle();
  ASSERT_EQ(Shown(), S::Kor_OmakeCG0A);
  Key(Qt::Key_Space);  // the page is turned like a click
  Settle();
  ASSERT_EQ(Shown(), S::Kor_Main);
  EXPECT_EQ(battleLoads.back(), (std::pair<int, int>{0, 1}));
  Battle().Lose();
  Settle();
  ASSERT_EQ(Shown(), S::Kor_Continue);
  Key(Qt::Key_Right);
  EXPECT_EQ(FocusName(), "Image3");
  Key(Qt::Key_Return);  // no: back to the title
  Settle();
  EXPECT_EQ(Shown(), S::Kor_Sub);
}

}  // namespace
}  // namespace vantrel::testing

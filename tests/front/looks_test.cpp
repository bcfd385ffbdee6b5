// The game's look on the title, continue and gallery screens: the picture
// buttons' hover and pressed faces, the title's check boxes drawn to their
// own sizes, and the keyboard that works every screen without a mouse.
#include <QApplication>
#include <QTest>

#include "front/window_fixture.h"
#include "ui/front/picture_controls.h"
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

// Every picture of every window, with the pictures this build rendered: a
// picture the window stretches over its control (or a button's face) must
// already be at the size the control shows it, so nothing on screen is
// resampled soft; an image control, which shows its picture unscaled, must
// be filled by it exactly.
#include <gtest/gtest.h>

#include <QLabel>

#include <string>
#include <vector>

#include "front/window_fixture.h"
#include "ui/battle/image_box.h"
#include "ui/front/picture_controls.h"

namespace vantrel::testing {
namespace {

// Where a control's picture is shown at another size by design.
struct Allowed {
  const char* control;
  const char* why;
};
const Allowed kAllowed[] = {
    {"ClientArea", "the battle background is one row taller than the client area"},
};

bool IsAllowed(const QString& name) {
  for (const Allowed& a : kAllowed)
    if (name == QLatin1String(a.control)) return true;
  return false;
}

class ShownPictures : public WindowFixture {
 protected:
  ShownPictures() {
    gv.AppPath = VANTREL_RUNTIME_DIR;  // the pictures this build rendered
    realBattle = true;
  }
};

std::string NameOf(ScreenId id) {
  static const char* const names[] = {
      "Kor_Sub",       "Kor_Main",      "Kor_Continue",  "Kor_OmakeMode", "Kor_OmakeCG0A", "Kor_OmakeCG0B",
      "Kor_OmakeCG0C", "Kor_OmakeCG0D", "Kor_OmakeCG1A", "Kor_OmakeCG1B", "Kor_OmakeCG1C", "Kor_OmakeCG1D",
      "Kor_OmakeCG2A", "Kor_OmakeCG2B", "Kor_OmakeCG2C", "Kor_OmakeCG2D"};
  return names[static_cast<int>(id)];
}

TEST_F(ShownPictures, EveryPictureIsRenderedAtTheSizeItIsShown) {
  int pictures = 0;
  for (int i = 0; i <= static_cast<int>(ScreenId::Kor_OmakeCG2D); ++i) {
    const auto id = static_cast<ScreenId>(i);
    SCOPED_TRACE(NameOf(id));
    QWidget* window = factory.Create(id);
    ASSERT_FALSE(factory.Failed()) << "cannot read " << factory.FailedFile().toStdString();
    for (QWidget* child : window->findChildren<QWidget*>()) {
      const std::string name = child->objectName().toStdString();
      QSize picture;
      if (auto* label = qobject_cast<QLabel*>(child); label && label->hasScaledContents())
        picture = label->pixmap().size();
      else if (auto* button = dynamic_cast<PictureButton*>(child))
        picture = button->sizeHint();
      else if (auto* box = dynamic_cast<ImageBox*>(child))
        picture = box->Picture().size();
      if (picture.isEmpty() || IsAllowed(child->objectName())) continue;
      ++pictures;
      EXPECT_EQ(picture, child->size()) << name << ": a " << picture.width() << " x " << picture.height()
                                        << " picture shown at " << child->width() << " x " << child->height();
    }
    delete window;
    Settle();
  }
  EXPECT_GT(pictures, 0) << "no picture control was found";
}

}  // namespace
}  // namespace vantrel::testing

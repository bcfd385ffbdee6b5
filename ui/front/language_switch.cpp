/*
 * A combo box lists the desktop choice first, stored as empty data, followed by one item for each
 * language code the GameLanguage offers. ShowChoice fills in every item's text and the current
 * selection, both at construction and on each LanguageChange event, so the names and tooltip
 * follow the present translation. Only a choice made by the user reaches GameLanguage::Choose. The
 * arrow keys move focus instead of turning the selection, and the mouse wheel does nothing.
 */
#include "ui/front/language_switch.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionComboBox>
#include <QSignalBlocker>
#include <QWheelEvent>

#include <algorithm>

#include "ui/front/game_language.h"
#include "ui/shell/theme.h"

namespace vantrel {

LanguageSwitch::LanguageSwitch(GameLanguage& language, QWidget* parent) : QComboBox(parent), language_(language) {
  setObjectName("Language");
  setFocusPolicy(Qt::StrongFocus);
  setCursor(Qt::PointingHandCursor);
  // An empty string as data marks the desktop item; every item's text is left blank here and
  // filled in by ShowChoice.
  addItem(QString(), QString());  // follow the desktop
  for (const QString& available : language_.Available()) addItem(QString(), available);
  ShowChoice();
  // activated fires only on user interaction, so the setCurrentIndex call in ShowChoice never
  // feeds a choice back into the GameLanguage.
  connect(this, &QComboBox::activated, this, [this](int index) { language_.Choose(itemData(index).toString()); });
}

void LanguageSwitch::ShowChoice() {
  const QSignalBlocker quiet(this);
  //: The title's choice of language: the language of the desktop.
  setItemText(0, QCoreApplication::translate("Title", "自動"));
  for (int i = 1; i < count(); ++i) setItemText(i, language_.NameOf(itemData(i).toString()));
  // findData returns -1 for a choice that is not among the items, and std::max turns that into 0,
  // the desktop item.
  setCurrentIndex(std::max(0, findData(language_.Choice())));
  //: What the title's choice of language is, shown when the mouse rests on it.
  setToolTip(QCoreApplication::translate("Title", "言語"));
  setAccessibleName(toolTip());
}

void LanguageSwitch::paintEvent(QPaintEvent* event) {
  QComboBox::paintEvent(event);
  QStyleOptionComboBox option;
  initStyleOption(&option);
  QPainter painter(this);
  // The theme's arrow is drawn over the style's arrow area after the normal paint.
  theme::DrawChoiceArrow(painter, style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, this));
}

void LanguageSwitch::changeEvent(QEvent* event) {
  QComboBox::changeEvent(event);
  if (event->type() == QEvent::LanguageChange) ShowChoice();
}

void LanguageSwitch::wheelEvent(QWheelEvent* event) { event->ignore(); }

void LanguageSwitch::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Left:
      // Focus moves through the tab chain, so the selected language cannot change by accident
      // while arrowing across the title.
      focusNextPrevChild(false);
      break;
    case Qt::Key_Down:
    case Qt::Key_Right:
      focusNextPrevChild(true);
      break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
      showPopup();
      break;
    default:
      // Any other key, F4 included, keeps the combo box's own behavior.
      QComboBox::keyPressEvent(event);
  }
}

}  // namespace vantrel

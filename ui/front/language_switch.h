// The title's choice of language: 自動 (follow the desktop), then every
// language the game has, each by its own name (日本語, English). Choosing one
// switches the whole game at once. It sits among the title's switches and
// moves the keyboard's focus with the arrow keys as they do; Enter, Return,
// Space or F4 open its list.
#pragma once

#include <QComboBox>

namespace vantrel {

class GameLanguage;

class LanguageSwitch final : public QComboBox {
 public:
  LanguageSwitch(GameLanguage& language, QWidget* parent);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  // The wheel scrolls nothing here: a language is chosen, never turned to.
  void wheelEvent(QWheelEvent* event) override;
  void changeEvent(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  // The items' texts and the choice shown, in the present language.
  void ShowChoice();

  GameLanguage& language_;
};

}  // namespace vantrel

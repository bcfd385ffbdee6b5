#include "ui/shell/qt_dialogs.h"

#include <QCoreApplication>

#include "engine/vocabulary.h"
#include "ui/shell/message_panel.h"
#include "ui/shell/shown_text.h"

namespace vantrel {
namespace {

QString Q(std::string_view text) { return ShownText(text); }

}  // namespace

bool QtDialogs::AskQuit(QWidget* parent) {
  if (!parent) return false;
  MessagePanel::Question question;
  question.name = QStringLiteral("QuitQuestion");
  question.title = Q(text::QuitTitle);
  question.text = Q(text::QuitQuestion);
  question.buttons = {Q(text::Yes), Q(text::No)};
  question.defaultButton = 0;
  question.escapeButton = 1;  // Escape is a no
  return MessagePanel::Ask(*parent, question) == 0;
}

void QtDialogs::ShowResult(QWidget* over, const QString& text) {
  if (!over) return;
  MessagePanel::Question question;
  question.name = QStringLiteral("ResultBox");
  question.title = Q(text::ResultTitle);
  question.text = text;
  question.buttons = {Q(text::Ok)};
  // In front of every other window, so the end of the match is never missed.
  question.comeToFront = true;
  MessagePanel::Ask(*over, question);
}

void QtProgramExit::EndProgram() { QCoreApplication::exit(0); }

}  // namespace vantrel

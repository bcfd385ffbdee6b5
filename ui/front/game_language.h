// The language the game speaks. Its own language is Japanese: the texts in
// the code and the words drawn in the pictures. A translation is a file
// translations/vantrel_<language>.qm beside the program (made from
// translations/vantrel_<language>.ts) with, for the pictures with words,
// their renderings in img/<language>/.
//
// The language follows the desktop, the languages the player prefers in
// order (LANGUAGE, LC_ALL, LC_MESSAGES, LANG, as QLocale lists them):
// the first of them the game has wins; a desktop that prefers only languages
// the game does not have gets English; one without any preference (LANG=C)
// gets the game as it was made, in Japanese. The player may instead choose a
// language on the title screen: the choice is kept in Tarvo.ini
// ([Language] Choice=<language>; empty or missing follows the desktop), and
// where that file cannot be written it holds for the run.
#pragma once

#include <QString>
#include <QStringList>
#include <QTranslator>

#include <memory>

namespace vantrel {

class PictureLibrary;

class GameLanguage {
 public:
  // The game's own language.
  static constexpr char Own[] = "ja";
  // The language of a desktop that prefers none the game has.
  static constexpr char Fallback[] = "en";

  // `translations`: the folder of the .qm files; `settingsPath`: Tarvo.ini
  // (empty: nothing read or kept); `kept`: false where the settings cannot
  // be written (the choice then holds for the run); `pictures`: told the
  // language its pictures are read in; `desktop`: the desktop's languages,
  // most preferred first.
  GameLanguage(QString translations, QString settingsPath, bool kept, PictureLibrary& pictures,
               QStringList desktop = DesktopLanguages());
  ~GameLanguage();
  GameLanguage(const GameLanguage&) = delete;
  GameLanguage& operator=(const GameLanguage&) = delete;

  // The player's languages as the desktop lists them (QLocale).
  static QStringList DesktopLanguages();

  // Which of `available` the desktop's `languages` choose (see above).
  static QString FromDesktop(const QStringList& languages, const QStringList& available);

  // The languages the game has: its own first, then every translation in
  // the folder.
  QStringList Available() const;

  // Reads the player's choice from the settings and speaks that language.
  void Start();

  // The player chose `choice`, a language of Available() or "" to follow
  // the desktop: kept in the settings, and spoken at once. Every window is
  // told (QEvent::LanguageChange), so every page shows its texts and its
  // pictures in the new language before it is painted again.
  void Choose(const QString& choice);

  // "" while the game follows the desktop.
  const QString& Choice() const { return choice_; }
  // The language spoken now.
  const QString& Current() const { return current_; }

  // A language's name in that language ("日本語", "English"): every
  // translation names its own language.
  QString NameOf(const QString& language) const;

 private:
  void Speak(const QString& language);

  QString folder_;
  QString settingsPath_;
  bool kept_;
  PictureLibrary& pictures_;
  QStringList desktop_;
  QString choice_;
  QString current_;
  std::unique_ptr<QTranslator> translator_;  // installed while a translation is spoken
};

}  // namespace vantrel

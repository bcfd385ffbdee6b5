#include "ui/front/game_language.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QLocale>
#include <QWidget>

#include <filesystem>

#include "ui/front/ini_file.h"
#include "ui/front/settings_access.h"
#include "ui/shell/picture_library.h"

namespace vantrel {
namespace {

constexpr std::string_view Section = setting::Language;
constexpr std::string_view Key = setting::LanguageChoice;

std::filesystem::path SettingsFile(const QString& path) { return std::filesystem::path(path.toStdU16String()); }

// "en-US", "en_US.UTF-8", "EN" -> "en_us"; "C", "POSIX" -> "".
QString Normalised(QString language) {
  language = language.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
  language.replace(QLatin1Char('-'), QLatin1Char('_'));
  language = language.toLower();
  return language == QLatin1String("c") || language == QLatin1String("posix") ? QString() : language;
}

}  // namespace

GameLanguage::GameLanguage(QString translations, QString settingsPath, bool kept, PictureLibrary& pictures,
                           QStringList desktop)
    : folder_(std::move(translations)),
      settingsPath_(std::move(settingsPath)),
      kept_(kept),
      pictures_(pictures),
      desktop_(std::move(desktop)),
      current_(QString::fromLatin1(Own)) {}

GameLanguage::~GameLanguage() {
  if (translator_) QCoreApplication::removeTranslator(translator_.get());
}

QStringList GameLanguage::DesktopLanguages() { return QLocale::system().uiLanguages(); }

QString GameLanguage::FromDesktop(const QStringList& languages, const QStringList& available) {
  bool preference = false;
  for (const QString& language : languages) {
    const QString wanted = Normalised(language);
    if (wanted.isEmpty()) continue;
    preference = true;
    // The language as asked ("pt_br"), else the language alone ("pt").
    for (const QString& candidate : {wanted, wanted.section(QLatin1Char('_'), 0, 0)})
      for (const QString& have : available)
        if (Normalised(have) == candidate) return have;
  }
  const QString fallback = QString::fromLatin1(Fallback);
  return preference && available.contains(fallback) ? fallback : QString::fromLatin1(Own);
}

QStringList GameLanguage::Available() const {
  QStringList languages{QString::fromLatin1(Own)};
  const QStringList files = QDir(folder_).entryList({QStringLiteral("vantrel_*.qm")}, QDir::Files, QDir::Name);
  for (const QString& file : files) {
    const QString language = file.mid(8, file.size() - 8 - 3);  // vantrel_<language>.qm
    if (!language.isEmpty() && !languages.contains(language)) languages << language;
  }
  return languages;
}

void GameLanguage::Start() {
  QString stored;
  if (!settingsPath_.isEmpty())
    stored = QString::fromStdString(ReadIniString(Key, Section, SettingsFile(settingsPath_)));
  // Anything but a language the game has (nothing stored, "ERROR", a
  // translation since removed) follows the desktop.
  choice_ = Available().contains(stored) ? stored : QString();
  Speak(choice_.isEmpty() ? FromDesktop(desktop_, Available()) : choice_);
}

void GameLanguage::Choose(const QString& choice) {
  choice_ = Available().contains(choice) ? choice : QString();
  // A file that cannot be written keeps the choice for this run only (a
  // failed write is reported, as every settings write is).
  if (!settingsPath_.isEmpty()) StoreSettingIn(settingsPath_, kept_, choice_.toStdString(), Key, Section);
  Speak(choice_.isEmpty() ? FromDesktop(desktop_, Available()) : choice_);
}

void GameLanguage::Speak(const QString& language) {
  auto translator = std::make_unique<QTranslator>();
  const bool own = language == QLatin1String(Own);
  if (!own && !translator->load(QStringLiteral("vantrel_") + language, folder_)) {
    // A translation that cannot be read: the game as it was made.
    Speak(QString::fromLatin1(Own));
    return;
  }
  const bool changed = language != current_;
  if (translator_) QCoreApplication::removeTranslator(translator_.get());
  translator_.reset();
  if (!own) {
    translator_ = std::move(translator);
    QCoreApplication::installTranslator(translator_.get());
  }
  current_ = language;
  pictures_.SetLanguage(own ? QString() : language);
  if (!changed) return;
  // At once, before anything is painted again (Qt's own notice of a new
  // translator comes later, through the event queue).
  QEvent change(QEvent::LanguageChange);
  for (QWidget* window : QApplication::topLevelWidgets()) QCoreApplication::sendEvent(window, &change);
}

QString GameLanguage::NameOf(const QString& language) const {
  //: The name of the language of this translation, in that language: "English" in the English translation.
  static const char* const OwnName = QT_TRANSLATE_NOOP("Language", "日本語");
  if (language == QLatin1String(Own)) return QString::fromUtf8(OwnName);
  if (language == current_) return QCoreApplication::translate("Language", OwnName);
  QTranslator other;
  if (!other.load(QStringLiteral("vantrel_") + language, folder_)) return language;
  const QString name = other.translate("Language", OwnName);
  return name.isEmpty() ? language : name;
}

}  // namespace vantrel

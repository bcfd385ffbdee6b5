// Which language the game speaks: the desktop's languages, the player's
// choice kept in the settings file, the translations found beside the
// program, and the game logic's texts as the player reads them.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/player_text.h"
#include "engine/vocabulary.h"
#include "ui/front/game_language.h"
#include "ui/shell/picture_library.h"
#include "ui/shell/shown_text.h"

namespace vantrel::testing {
namespace {

// The folder of translation files built with this program; the macro is a string literal joined to
// the suffix by literal concatenation.
const QString kTranslations = QStringLiteral(VANTREL_RUNTIME_DIR "/translations");

// One desktop case: a label that names the case when it fails, the languages handed to
// FromDesktop, and the code it must return.
struct Desktop {
  const char* what;
  QStringList languages;  // as QLocale lists them
  const char* expected;
};

// Lets gtest print the case's label instead of the raw bytes of the struct.
void PrintTo(const Desktop& d, std::ostream* os) { *os << d.what; }

class DesktopLanguage : public ::testing::TestWithParam<Desktop> {};

// The game offers Japanese, English and Brazilian Portuguese. FromDesktop must return the first
// desktop entry the game has, else English, and Japanese where the desktop names no real language
// ("C", "POSIX" or an empty list).
TEST_P(DesktopLanguage, ChoosesTheFirstTheGameHasElseEnglishElseJapanese) {
  const QStringList available{"ja", "en", "pt_BR"};
  EXPECT_EQ(GameLanguage::FromDesktop(GetParam().languages, available), GetParam().expected);
}

// The pt-PT case shows that a translation made for one country is not picked by another country or
// by the bare language. The "EN_us.UTF-8" case shows that case and an encoding suffix do not stop
// a match.
INSTANTIATE_TEST_SUITE_P(
    Cases, DesktopLanguage,
    ::testing::Values(
        Desktop{"LANG=C: no preference, the game as made", {"C"}, "ja"},
        Desktop{"nothing at all", {}, "ja"},
        Desktop{"POSIX", {"POSIX"}, "ja"},
        Desktop{"LANGUAGE=ja", {"ja", "ja-Jpan-JP", "ja-JP"}, "ja"},
        Desktop{"LANGUAGE=en_US:en", {"en-US", "en-Latn-US", "en", "en", "en-Latn-US", "en-US"}, "en"},
        Desktop{"LANG=en_GB.UTF-8", {"en-GB", "en-Latn-GB"}, "en"},
        Desktop{"a language the game does not have", {"de-DE", "de-Latn-DE", "de"}, "en"},
        Desktop{"LANGUAGE=de:ja: Japanese comes first of those the game has", {"de", "de-DE", "ja", "ja-JP"}, "ja"},
        Desktop{"LANGUAGE=fr:en", {"fr", "en"}, "en"},
        Desktop{"LANGUAGE=ja:en", {"ja", "en"}, "ja"},
        Desktop{"a language with its country", {"pt-BR", "pt"}, "pt_BR"},
        Desktop{"a translation for another country is not taken", {"pt-PT", "pt"}, "en"},
        Desktop{"in capitals, with an encoding", {"EN_us.UTF-8"}, "en"},
        Desktop{"C before a real preference", {"C", "ja"}, "ja"}));

// With only Japanese offered there is no English to fall back to, so even a German desktop ends in
// Japanese.
TEST(DesktopLanguage, WithoutAnEnglishTranslationEveryOtherDesktopGetsJapanese) {
  EXPECT_EQ(GameLanguage::FromDesktop({"de-DE"}, {"ja"}), "ja");
}

// A game language over this build's translations, with a settings file in
// a folder of its own, and a window that counts the notices of a change.
class Choice : public ::testing::Test {
 protected:
  // Qt delivers a LanguageChange event to widgets when the application's translators change, so
  // changes counts each switch this window was told of.
  class Listener final : public QWidget {
   public:
    int changes = 0;

   protected:
    void changeEvent(QEvent* event) override {
      if (event->type() == QEvent::LanguageChange) ++changes;
    }
  };

  // A null settings string, the default, means the fixture's own Tarvo.ini in its temporary
  // folder. An empty but non-null string is passed through unchanged.
  std::unique_ptr<GameLanguage> Make(QStringList desktop, QString settings = {}) {
    if (settings.isNull()) settings = dir.filePath("Tarvo.ini");
    return std::make_unique<GameLanguage>(kTranslations, settings, true, pictures, desktop);
  }
  // Reads the file in binary so its CRLF line ends survive for comparison; a missing file reads as
  // an empty string.
  std::string Settings() const {
    std::ifstream in(dir.filePath("Tarvo.ini").toStdString(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // The surrender menu text as currently shown: its English translation while English is spoken,
  // the Japanese as made otherwise.
  static QString English() { return ShownText(text::MenuSurrender); }

  // Declared first so it is built before appPath and pictures, which both use its path.
  QTemporaryDir dir;
  std::string appPath = dir.path().toStdString();
  PictureLibrary pictures{appPath, nullptr};
};

TEST_F(Choice, TheTranslationsBesideTheProgramAreTheLanguagesOffered) {
  const auto language = Make({"C"});
  // Japanese comes first as the game's own language, followed by one entry for each vantrel_*.qm
  // file found.
  EXPECT_EQ(language->Available(), (QStringList{"ja", "en"}));
  EXPECT_EQ(language->NameOf("ja"), "日本語");
  EXPECT_EQ(language->NameOf("en"), "English") << "each translation names its own language";
  // A translation added later is found the same way.
  QTemporaryDir more;
  QFile::copy(kTranslations + "/vantrel_en.qm", more.filePath("vantrel_en.qm"));
  // The English file copied under the name fr is enough to offer French; notes.txt, not being a
  // vantrel_*.qm file, is not offered.
  QFile::copy(kTranslations + "/vantrel_en.qm", more.filePath("vantrel_fr.qm"));
  QFile(more.filePath("notes.txt")).open(QIODevice::WriteOnly);
  EXPECT_EQ(GameLanguage(more.path(), {}, true, pictures, {"C"}).Available(), (QStringList{"ja", "en", "fr"}));
}

TEST_F(Choice, FollowingTheDesktopSpeaksItsLanguageEverywhere) {
  const auto language = Make({"en-US", "en"});
  language->Start();
  // An empty Choice means following the desktop, and Current is what that resolves to.
  EXPECT_EQ(language->Choice(), "");
  EXPECT_EQ(language->Current(), "en");
  EXPECT_EQ(English(), "Surrender");
  EXPECT_EQ(pictures.Language(), "en") << "the pictures are read in English too";
  EXPECT_EQ(Settings(), "") << "starting writes nothing";
}

TEST_F(Choice, TheGameAsMadeSpeaksJapaneseWithoutATranslator) {
  const auto language = Make({"C"});
  language->Start();
  EXPECT_EQ(language->Current(), "ja");
  EXPECT_EQ(English(), "降伏する");
  // The Japanese game uses the common pictures, so the library's language stays empty.
  EXPECT_EQ(pictures.Language(), "");
}

TEST_F(Choice, TheChoiceSwitchesAtOnceAndIsKeptForTheNextStart) {
  // Created before Choose, so this widget exists when the change is announced.
  Listener window;
  const auto language = Make({"C"});
  language->Start();
  language->Choose("en");
  EXPECT_EQ(window.changes, 1) << "every window hears of it before anything is painted";
  EXPECT_EQ(English(), "Surrender");
  EXPECT_EQ(pictures.Language(), "en");
  // The choice is stored as an INI group with CRLF line ends.
  EXPECT_EQ(Settings(), "[Language]\r\nChoice=en\r\n");
  language->Choose("en");
  EXPECT_EQ(window.changes, 1) << "the same language again changes nothing";

  // The next start speaks the choice, whatever the desktop says.
  const auto next = Make({"ja-JP"});
  next->Start();
  EXPECT_EQ(next->Choice(), "en");
  EXPECT_EQ(next->Current(), "en");
}

TEST_F(Choice, FollowTheDesktopFollowsItAgain) {
  const auto language = Make({"de-DE"});
  language->Start();
  language->Choose("ja");
  EXPECT_EQ(language->Current(), "ja");
  EXPECT_EQ(English(), "降伏する");
  // Choosing the empty string returns to following the desktop. It is stored as an empty Choice,
  // not by removing the key.
  language->Choose("");
  EXPECT_EQ(language->Choice(), "");
  EXPECT_EQ(language->Current(), "en") << "a German desktop gets English";
  EXPECT_EQ(Settings(), "[Language]\r\nChoice=\r\n");
  const auto next = Make({"ja"});
  next->Start();
  EXPECT_EQ(next->Current(), "ja") << "and the next start follows the desktop it finds";
}

TEST_F(Choice, AStoredLanguageTheGameDoesNotHaveFollowsTheDesktop) {
  // An unknown language, garbage, a path and a wrongly cased code are all refused: a stored choice
  // must match a language offered exactly.
  for (const char* stored : {"fr", "ERROR", "../../etc/passwd", "EN"}) {
    // Written with LF line ends, so the settings reader must accept those as well as CRLF.
    std::ofstream(dir.filePath("Tarvo.ini").toStdString()) << "[Language]\nChoice=" << stored << "\n";
    const auto language = Make({"C"});
    language->Start();
    EXPECT_EQ(language->Choice(), "") << stored;
    EXPECT_EQ(language->Current(), "ja") << stored;
  }
}

TEST_F(Choice, WhereTheSettingsCannotBeWrittenTheChoiceHoldsForTheRun) {
  // A settings "file" that is a folder: nothing can be written there.
  QDir(dir.path()).mkpath("Tarvo.ini");
  const auto language = Make({"C"});
  language->Start();
  language->Choose("en");
  EXPECT_EQ(language->Current(), "en");
  EXPECT_EQ(English(), "Surrender");
  // Nothing could be stored, so the next start follows the "C" desktop back to Japanese.
  const auto next = Make({"C"});
  next->Start();
  EXPECT_EQ(next->Current(), "ja");
}

TEST_F(Choice, AMissingOrBrokenTranslationLeavesTheGameAsMade) {
  QTemporaryDir broken;
  QFile file(broken.filePath("vantrel_en.qm"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("not a translation");
  file.close();
  // An unreadable .qm file does not stop Start; the game stays in Japanese even though the desktop
  // asks for English.
  GameLanguage language(broken.path(), {}, true, pictures, {"en"});
  language.Start();
  EXPECT_EQ(language.Current(), "ja");
  EXPECT_EQ(English(), "降伏する");
}

// ---- the game logic's texts where they are shown ----

struct Shown {
  // The text in Japanese as the engine produces it; english is what ShownText must return while
  // English is spoken.
  std::string text;  // as the game logic hands it over
  const char* english;
};

void PrintTo(const Shown& s, std::ostream* os) { *os << s.english; }

// Builds on the Choice fixture, so each case gets a settings folder of its own.
class LogicText : public Choice, public ::testing::WithParamInterface<Shown> {};

TEST_P(LogicText, IsShownInTheLanguageSpokenAndAsMadeWithoutATranslation) {
  const auto language = Make({"en"});
  language->Start();
  EXPECT_EQ(ShownText(GetParam().text), QString::fromUtf8(GetParam().english));
  language->Choose("ja");
  // While Japanese is spoken, ShownText returns the logic's text unchanged.
  EXPECT_EQ(ShownText(GetParam().text), QString::fromStdString(GetParam().text));
}

// The last two cases have no translation and pass through unchanged even in English. This includes
// a prompt whose number was left out.
INSTANTIATE_TEST_SUITE_P(
    Cases, LogicText,
    ::testing::Values(Shown{std::string(text::GameStart), "Game Start"},
                      Shown{WithNumber(text::CommandPrompt, 3), "Deploy your command units  3 left"},
                      Shown{WithNumber(text::CombatPrompt, 1), "Deploy your combat units  1 left"},
                      Shown{WithNumber(text::StageCaption, 2), "Stage 2"},
                      Shown{"えーっ、ちょっとは手加減してよね", "Hey! Go a little easy on me, would ya?"},
                      Shown{std::string(text::QuitQuestion), "Are you sure you want to quit?"},
                      Shown{"CharaNo \n\r1", "CharaNo \n\r1"},
                      Shown{"指令ユニットを配置してください  残り 機", "指令ユニットを配置してください  残り 機"}));

}  // namespace
}  // namespace vantrel::testing

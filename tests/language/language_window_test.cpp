// The whole game in the language of the desktop, over this build's own
// pictures and translations: the title, a match through to its result, the
// continue screen, the gallery and the viewers. Run once with LANGUAGE=en
// (DesktopInEnglish.*) and once each with LANGUAGE=ja and LANG=C
// (DesktopInJapanese.*); LanguageSwitch.* switches inside the game, and
// TextFits.* measures every text against its place at several zooms.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWheelEvent>
#include <QAbstractItemView>

#include <functional>
#include <memory>
#include <set>

#include "engine/player_text.h"
#include "engine/vocabulary.h"
#include "front/window_fixture.h"
#include "support/panel_answer.h"
#include "ui/battle/battle_layout.h"
#include "ui/battle/kor_main.h"
#include "ui/front/game_language.h"
#include "ui/shell/message_panel.h"
#include "ui/shell/page_zoom.h"
#include "ui/shell/qt_dialogs.h"
#include "ui/shell/shown_text.h"

namespace vantrel::testing {
namespace {

using S = ScreenId;
const QString kRuntime = QStringLiteral(VANTREL_RUNTIME_DIR);

bool HasJapanese(const QString& text) {
  for (const QChar c : text) {
    const char16_t u = c.unicode();
    if ((u >= 0x3000 && u <= 0x30FF) || (u >= 0x4E00 && u <= 0x9FFF) || (u >= 0xFF00 && u <= 0xFFEF)) return true;
  }
  return false;
}

// The game over this build's pictures and translations, speaking what the
// desktop (the test's environment) asks for, or `desktop` where given.
class LanguageRun : public WindowFixture {
 protected:
  explicit LanguageRun(std::optional<QStringList> desktop = std::nullopt) {
    FillStartUpState(gv, kRuntime.toStdString());
    realBattle = true;
    language = std::make_unique<GameLanguage>(kRuntime + "/translations", services.settingsPath, true, pictures,
                                              desktop.value_or(GameLanguage::DesktopLanguages()));
    services.language = language.get();
    pictures.onRead = [this](const QString& file) { read.push_back(file); };
  }
  void StartGame() {
    language->Start();
    Start();
  }

  Kor_Main& Main() const {
    auto* battle = dynamic_cast<Kor_Main*>(Window(S::Kor_Main));
    if (!battle) throw std::logic_error("the battle screen is not loaded");
    return *battle;
  }
  QString LabelText(const char* name) const { return Main().findChild<QLabel*>(name)->text(); }
  QComboBox& Switch() const { return *Title().findChild<QComboBox*>("Language"); }
  QStringList MenuTexts() const {
    QStringList texts;
    for (QAction* a : Main().menuBar()->actions()) texts << a->text();
    return texts;
  }

  // Whether this build rendered a picture in English.
  static bool HasEnglish(const QString& file) {
    return QFileInfo::exists(QStringLiteral(VANTREL_RENDERED_DIR "/img/en/") + file.section('\\', -1));
  }

  // Every picture read since the last call was the rendering of `language`:
  // in English the English one wherever the picture has words, in Japanese
  // never an English one. `withWords` of them had words.
  void ExpectPicturesReadIn(const QString& lang, int withWords) {
    int worded = 0;
    for (const QString& file : read) {
      const QString name = file.section('\\', -1);
      if (HasEnglish(file)) ++worded;
      if (lang == "en" && HasEnglish(file))
        EXPECT_EQ(file, "\\img\\en\\" + name) << "read in the game's own words";
      else
        EXPECT_EQ(file, "\\img\\" + name) << "read in another language";
    }
    EXPECT_EQ(worded, withWords) << "pictures with words read";
    read.clear();
  }

  // Every text shown on `page`, with what shows it.
  static std::vector<std::pair<QString, QString>> VisibleTexts(QWidget& page) {
    std::vector<std::pair<QString, QString>> texts;
    for (QLabel* l : page.findChildren<QLabel*>())
      if (l->isVisibleTo(&page) && !l->text().isEmpty()) texts.emplace_back(l->objectName(), l->text());
    for (QAbstractButton* b : page.findChildren<QAbstractButton*>())
      if (b->isVisibleTo(&page) && !b->text().isEmpty()) texts.emplace_back(b->objectName(), b->text());
    for (QComboBox* c : page.findChildren<QComboBox*>())
      if (c->isVisibleTo(&page)) texts.emplace_back(c->objectName(), c->currentText());
    for (QMenuBar* bar : page.findChildren<QMenuBar*>())
      for (QAction* a : bar->actions()) texts.emplace_back(a->objectName(), a->text());
    return texts;
  }
  void ExpectEnglishOnly(QWidget& page) {
    for (const auto& [what, text] : VisibleTexts(page))
      EXPECT_FALSE(HasJapanese(text)) << what.toStdString() << ": " << text.toStdString();
  }

  // Places the player's units along the bottom row, hits one combat unit of
  // the computer's, then fires at its three command units: won in the first
  // turn. `during` sees the page after each step.
  void WinMatch(const std::function<void(const char* step)>& during) {
    Kor_Main& battle = Main();
    battle.Events().CpTurn_Timer();
    during("deploying");
    for (std::int16_t i = 0; i < 7; ++i) {
      battle.SetCurrentCell(GridName::FG_M, Cell{static_cast<std::int16_t>(2 * i), 8});
      battle.Events().FG_M_Click();
      if (i == 3) during("combat units");
    }
    ASSERT_EQ(gv.GamePhase, phase::PlayerTurn);
    during("started");
    std::vector<Cell> command, combat;
    for (std::int16_t row = 0; row < MapRows; ++row)
      for (std::int16_t col = 0; col < MapColumns; ++col) {
        if (gv.CpBoard(col, row) == cell::Command) command.push_back(Cell{col, row});
        if (gv.CpBoard(col, row) == cell::Combat) combat.push_back(Cell{col, row});
      }
    battle.SetCurrentCell(GridName::FG_E, combat.front());
    battle.Events().FG_E_Click();
    during("hit");
    for (Cell target : command) {
      battle.SetCurrentCell(GridName::FG_E, target);
      battle.Events().FG_E_Click();
    }
    Settle();
  }

  std::unique_ptr<GameLanguage> language;
  std::vector<QString> read;  // every picture file read, in order

  // The whole round: title, a match won, page A, the title, a match
  // surrendered, the continue screen, the title, the gallery, a viewer, the
  // tall page C and its second picture. `check` looks at each screen with
  // the texts expected there.
  struct Expected {
    QString lang;
    QString autoChoice, command, combat, deploy, stage, started, reaction, surrender;
    QStringList menu;
  };
  void PlayRound(const Expected& e) {
    WriteSettingsFile("[CLR]\nCH0=1\nCH1=1\nCH2=1\n");
    StartGame();
    ASSERT_EQ(Shown(), S::Kor_Sub);
    EXPECT_EQ(Switch().currentText(), e.autoChoice);
    if (e.lang == "en") ExpectEnglishOnly(Title());
    ExpectPicturesReadIn(e.lang, 5);  // the title's background, three names, the quit bar

    Click(S::Kor_Sub, "Command4");
    ASSERT_EQ(Shown(), S::Kor_Main);
    EXPECT_EQ(MenuTexts(), e.menu);
    EXPECT_EQ(LabelText("Label6"), e.command);
    EXPECT_EQ(LabelText("Label5"), e.combat);
    EXPECT_EQ(LabelText("StageNo"), e.stage);
    WinMatch([&](const char* step) {
      SCOPED_TRACE(step);
      const std::string now = step;
      if (now == "deploying") {
        EXPECT_EQ(LabelText("Label_Command"), e.deploy);
      } else if (now == "started") {
        EXPECT_EQ(LabelText("Label_Msg"), e.started);
      } else if (now == "hit") {
        EXPECT_EQ(LabelText("Label_Msg"), e.reaction);
      }
      if (e.lang == "en") ExpectEnglishOnly(Main());
    });
    ASSERT_EQ(dialogs.results, (std::vector<QString>{"You Win"}));
    ASSERT_EQ(Shown(), S::Kor_OmakeCG0A);
    ExpectPicturesReadIn(e.lang, 1);  // the battle's pictures have no words; page A has
    MouseClick(S::Kor_OmakeCG0A, "Image1");  // on to stage 2
    ASSERT_EQ(Shown(), S::Kor_Main);
    Main().Surrender_Click();
    Settle();
    EXPECT_EQ(dialogs.results.back(), "You Lose");
    ASSERT_EQ(Shown(), S::Kor_Continue);
    ExpectPicturesReadIn(e.lang, 0);  // Continue?, Yes and No read the same in every language
    Click(S::Kor_Continue, "Image3");  // No: the title
    ASSERT_EQ(Shown(), S::Kor_Sub);
    read.clear();

    Click(S::Kor_Sub, "Command_Omake");
    ASSERT_EQ(Shown(), S::Kor_OmakeMode);
    ExpectPicturesReadIn(e.lang, 14);  // the menu, its back button, twelve thumbnails
    Click(S::Kor_OmakeMode, "Command_Omake(2)");
    ASSERT_EQ(Shown(), S::Kor_OmakeCG0C);
    MouseClick(S::Kor_OmakeCG0C, "Image1");  // the second picture
    ExpectPicturesReadIn(e.lang, 2);
  }
};

class DesktopInEnglish : public LanguageRun {};

TEST_F(DesktopInEnglish, EveryScreenSpeaksEnglishAndShowsTheEnglishPictures) {
  PlayRound({"en", "Auto", "Command", "Combat", "Deploy your command units  3 left", "Stage 1", "Game Start",
             "Oh! How perfectly dreadful of you!", "Surrender", {"Quit Game", "Back to Title", "Surrender"}});
}

class DesktopInJapanese : public LanguageRun {};

TEST_F(DesktopInJapanese, EveryScreenIsAsTheGameWasMade) {
  PlayRound({"ja", "自動", "指令機", "戦闘車", "指令ユニットを配置してください  残り 3機", "Stage 1", "ゲームスタート",
             "えーっ、ひどいですわぁ", "降伏する", {"ゲーム終了", "タイトルに戻る", "降伏する"}});
}

// The message panels in the language spoken.
TEST_F(DesktopInEnglish, TheQuitQuestionAndTheResultBoxAskInEnglish) {
  StartGame();
  QtDialogs boxes;
  WhenThePanelIsOpen(TopLevel(), [](MessagePanel& panel) {
    EXPECT_EQ(panel.Asked().title, "Confirm");
    EXPECT_EQ(panel.Asked().text, "Are you sure you want to quit?");
    EXPECT_EQ(ButtonTexts(panel), (QStringList{"Yes", "No"}));
    QTest::keyClick(&panel, Qt::Key_Escape);
  });
  EXPECT_FALSE(boxes.AskQuit(&TopLevel()));
  WhenThePanelIsOpen(TopLevel(), [](MessagePanel& panel) {
    EXPECT_EQ(panel.Asked().title, "Battle Result");
    EXPECT_EQ(panel.Asked().text, "You Win");
    EXPECT_EQ(ButtonTexts(panel), QStringList{"OK"});
    panel.Buttons().front()->click();
  });
  boxes.ShowResult(&TopLevel(), ShownText(text::YouWin));
}

// ---- switching inside the game ----

class LanguageSwitch : public LanguageRun {
 protected:
  explicit LanguageSwitch(QStringList desktop = {"C"}) : LanguageRun(desktop) {}
  void ChooseOnTitle(const QString& lang) {
    QComboBox& box = Switch();
    const int index = box.findData(lang);
    ASSERT_GE(index, 0) << lang.toStdString();
    box.setCurrentIndex(index);
    emit box.activated(index);  // as the player's choice in its list
  }
  std::set<QString> ReadNames() {
    std::set<QString> names;
    for (const QString& file : read) names.insert(file);
    read.clear();
    return names;
  }
};

TEST_F(LanguageSwitch, TheTitlesChoiceChangesEveryTextAndPictureAtOnceAndIsKept) {
  StartGame();
  EXPECT_EQ(Switch().currentText(), "自動");
  EXPECT_EQ(Switch().toolTip(), "言語");
  read.clear();
  ChooseOnTitle("en");
  // Before any event is handled: the texts and the title's pictures with
  // words are English already.
  EXPECT_EQ(Switch().currentText(), "English");
  EXPECT_EQ(Switch().itemText(0), "Auto");
  EXPECT_EQ(Switch().toolTip(), "Language");
  EXPECT_EQ(ReadNames(), (std::set<QString>{"\\img\\en\\Title-Back.bmp", "\\img\\en\\Title-Chara0.bmp",
                                            "\\img\\en\\Title-Chara1.bmp", "\\img\\en\\Title-Chara2.bmp",
                                            "\\img\\en\\Title-Quit.bmp"}));
  EXPECT_NE(SettingsFileText().find("Choice=en"), std::string::npos);

  // The next start.
  GameLanguage next(kRuntime + "/translations", services.settingsPath, true, pictures, {"C"});
  next.Start();
  EXPECT_EQ(next.Current(), "en");

  ChooseOnTitle("ja");
  EXPECT_EQ(Switch().currentText(), "日本語");
  EXPECT_EQ(ReadNames(), (std::set<QString>{"\\img\\Title-Back.bmp", "\\img\\Title-Chara0.bmp", "\\img\\Title-Chara1.bmp",
                                            "\\img\\Title-Chara2.bmp", "\\img\\Title-Quit.bmp"}));
}

TEST_F(LanguageSwitch, EveryPageShowsTheNewLanguageAtOnce) {
  WriteSettingsFile("[CLR]\nCH0=1\nCH1=1\nCH2=1\n");
  StartGame();
  Click(S::Kor_Sub, "Command6");
  ASSERT_EQ(Shown(), S::Kor_Main);
  Main().Events().CpTurn_Timer();  // the deployment prompt
  language->Choose("en");
  EXPECT_EQ(MenuTexts(), (QStringList{"Quit Game", "Back to Title", "Surrender"}));
  EXPECT_EQ(LabelText("Label_Command"), "Deploy your command units  3 left");
  EXPECT_EQ(LabelText("LabelRemSen"), "Combat");
  ExpectEnglishOnly(Main());
  language->Choose("ja");
  EXPECT_EQ(LabelText("Label_Command"), "指令ユニットを配置してください  残り 3機");
  EXPECT_EQ(MenuTexts(), (QStringList{"ゲーム終了", "タイトルに戻る", "降伏する"}));
  Main().RetTitle_Click();
  Settle();

  Click(S::Kor_Sub, "Command_Omake");
  ASSERT_EQ(Shown(), S::Kor_OmakeMode);
  read.clear();
  language->Choose("en");
  // The gallery shown and the title behind it alike.
  const std::set<QString> names = ReadNames();
  EXPECT_EQ(names.size(), 14u + 5u);
  for (const QString& file : names) EXPECT_TRUE(file.startsWith("\\img\\en\\")) << file.toStdString();
  Click(S::Kor_OmakeMode, "Command_Omake(4)");
  ASSERT_EQ(Shown(), S::Kor_OmakeCG1A);
  read.clear();
  language->Choose("ja");
  EXPECT_EQ(ReadNames(), (std::set<QString>{"\\img\\CG1A.bmp", "\\img\\Title-Back.bmp", "\\img\\Title-Chara0.bmp",
                                            "\\img\\Title-Chara1.bmp", "\\img\\Title-Chara2.bmp",
                                            "\\img\\Title-Quit.bmp"}));
}

TEST_F(LanguageSwitch, TheKeyboardReachesTheChoiceAndMovesOnWithoutChangingIt) {
  StartGame();
  QComboBox& box = Switch();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&TopLevel()));
  Button(S::Kor_Sub, "LowSpecMode")->setFocus();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), &box) << "Tab from SMOOTH SCROLL comes to the choice";
  // The arrows move on as on every other control of the title, the wheel
  // turns nothing: only a choice in the list changes the language.
  QTest::keyClick(&box, Qt::Key_Down);
  EXPECT_EQ(QApplication::focusWidget(), Button(S::Kor_Sub, "Command2"));
  box.setFocus();
  QTest::keyClick(&box, Qt::Key_Up);
  EXPECT_EQ(QApplication::focusWidget(), Button(S::Kor_Sub, "LowSpecMode"));
  QWheelEvent wheel(QPointF(5, 5), box.mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(&box, &wheel);
  EXPECT_EQ(box.currentIndex(), 0);
  EXPECT_EQ(language->Current(), "ja");
  // Return opens the list; Down and Return there choose English.
  box.setFocus();
  QTest::keyClick(&box, Qt::Key_Return);
  ASSERT_TRUE(QTest::qWaitFor([&] { return box.view()->isVisible(); }, 2000)) << "the list is open";
  QTest::keyClick(box.view(), Qt::Key_Down);
  QTest::keyClick(box.view(), Qt::Key_Down);
  QTest::keyClick(box.view(), Qt::Key_Return);
  EXPECT_EQ(language->Current(), "en");
  EXPECT_EQ(box.currentText(), "English");
}

class LanguageSwitchOnAnEnglishDesktop : public LanguageSwitch {
 protected:
  LanguageSwitchOnAnEnglishDesktop() : LanguageSwitch({"en-US", "en"}) {}
};

TEST_F(LanguageSwitchOnAnEnglishDesktop, FollowingTheDesktopAgainFollowsIt) {
  StartGame();
  EXPECT_EQ(Switch().currentText(), "Auto");
  ChooseOnTitle("ja");
  EXPECT_EQ(Switch().currentText(), "日本語");
  EXPECT_EQ(Switch().itemText(0), "自動");
  ChooseOnTitle("");
  EXPECT_EQ(language->Current(), "en");
  EXPECT_EQ(Switch().currentText(), "Auto");
  GameLanguage next(kRuntime + "/translations", services.settingsPath, true, pictures, {"ja-JP"});
  next.Start();
  EXPECT_EQ(next.Current(), "ja") << "kept as: follow the desktop";
}

TEST_F(LanguageSwitch, WithoutAWritableSettingsFileTheSwitchStillWorks) {
  services.settingsPath = settingsDir.path();  // a folder: nothing can be written there
  language = std::make_unique<GameLanguage>(kRuntime + "/translations", services.settingsPath, true, pictures, QStringList{"C"});
  services.language = language.get();
  StartGame();
  ChooseOnTitle("en");
  EXPECT_EQ(Switch().currentText(), "English");
  EXPECT_EQ(ReadNames().count("\\img\\en\\Title-Back.bmp"), 1u);
}

// ---- every text in its place, in both languages, at several zooms ----

class TextFits : public LanguageRun, public ::testing::WithParamInterface<std::tuple<const char*, double>> {
 protected:
  TextFits() : LanguageRun(QStringList{}) {}
  QString Lang() const { return std::get<0>(GetParam()); }
  double Zoom() const { return std::get<1>(GetParam()); }
  void ZoomFor(QSize design) {
    TopLevel().resize(Zoomed(design, Zoom()));
    QCoreApplication::processEvents();
  }
  void ExpectFits(const QLabel& label, const QString& text) {
    const int room = label.contentsRect().width();
    EXPECT_LE(label.fontMetrics().horizontalAdvance(text), room)
        << label.objectName().toStdString() << ": '" << text.toStdString() << "' at zoom " << Zoom();
    EXPECT_LE(label.fontMetrics().height(), label.height() + 1) << label.objectName().toStdString();
  }
};

TEST_P(TextFits, EveryTextHasRoomWhereItIsShown) {
  language->Choose(Lang() == "en" ? "en" : "ja");
  Start();
  ZoomFor(QSize(800, 600));
  QComboBox& box = Switch();
  QStyleOptionComboBox option;
  option.initFrom(&box);
  option.rect = box.rect();
  const QRect field = box.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &box);
  for (int i = 0; i < box.count(); ++i)
    EXPECT_LE(box.fontMetrics().horizontalAdvance(box.itemText(i)), field.width())
        << box.itemText(i).toStdString() << " at zoom " << Zoom();

  Click(S::Kor_Sub, "Command5");
  ZoomFor(GameWindow::LargestPage);
  Kor_Main& battle = Main();
  ASSERT_NEAR(ZoomOf(battle), Zoom(), 0.02);
  // The menu bar shows every command, none pushed into an overflow menu.
  QMenuBar& bar = *battle.menuBar();
  for (QAction* a : bar.actions())
    EXPECT_TRUE(bar.rect().contains(bar.actionGeometry(a))) << a->text().toStdString() << " at zoom " << Zoom()
        << ": the bar is " << bar.height() << " high, the command " << bar.actionGeometry(a).height();
  if (auto* more = bar.findChild<QToolButton*>("qt_menubar_ext_button")) {
    EXPECT_FALSE(more->isVisible());
  }
  // The banner: every line it may show.
  std::vector<QString> banner{ShownText(text::GameStart)};
  for (const CharacterProfile& c : gv.CharacterTable)
    for (const std::string& line : c.ReactionLines)
      if (!line.empty()) banner.push_back(ShownText(line));
  for (const QString& line : banner) ExpectFits(*battle.findChild<QLabel*>("Label_Msg"), line);
  for (int left = 1; left <= 4; ++left) {
    ExpectFits(*battle.findChild<QLabel*>("Label_Command"), ShownText(WithNumber(text::CommandPrompt, left)));
    ExpectFits(*battle.findChild<QLabel*>("Label_Command"), ShownText(WithNumber(text::CombatPrompt, left)));
  }
  ExpectFits(*battle.findChild<QLabel*>("StageNo"), ShownText(WithNumber(text::StageCaption, 3)));
  // The status panel.
  for (const char* name : {"Label7", "Label6", "Label5", "Label4", "LabelRemSiki", "LabelRemSen"}) {
    const QLabel& label = *battle.findChild<QLabel*>(name);
    ExpectFits(label, label.text());
    // Clear of the unit icons beside it.
    for (QWidget* icon : battle.findChildren<QWidget*>())
      if (icon->objectName().startsWith("ImageRem") && !icon->objectName().startsWith("ImageRemShot") &&
          std::abs(icon->geometry().center().y() - label.geometry().center().y()) < label.height()) {
        EXPECT_LE(label.x() + label.fontMetrics().horizontalAdvance(label.text()), icon->x())
            << name << " runs into " << icon->objectName().toStdString();
      }
  }
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, TextFits,
                         ::testing::Combine(::testing::Values("ja", "en"), ::testing::Values(1.0, 1.37, 2.0, 2.75)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param)) + "_zoom" +
                                  std::to_string(static_cast<int>(std::get<1>(info.param) * 100));
                         });

}  // namespace
}  // namespace vantrel::testing

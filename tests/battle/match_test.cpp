// Matches played by clicks in the window: deployment, the banner, reactions,
// surrender, the quit question while the computer plays, and whole matches
// to their result box.
#include <QMenuBar>

#include <set>

#include "battle_fixture.h"
#include "ui/battle/image_box.h"
#include "ui/battle/turn_lamp.h"

namespace vantrel::testing {
namespace {

// Each test starts with the battle window open. The helpers read what the maps, portrait and
// banner label show.
class BattleMatch : public BattleWindowFixture {
 protected:
  void SetUp() override { Open(); }

  // Both maps are converted to RGB32 so snapshots taken at different moments compare pixel for
  // pixel.
  QImage Snapshot(GridName map) { return Grid(map).grab().toImage().convertToFormat(QImage::Format_RGB32); }
  QImage CellOf(const QImage& snapshot, GridName map, Cell cell) {
    // Crops a map snapshot to one cell's 29 by 29 rect, so single cells can be compared across
    // snapshots.
    return snapshot.copy(Grid(map).CellRect(cell));
  }
  QRgb FaceShown() {
    // Samples a single pixel, (100, 200), of the CharaImg portrait. The tests compare it against
    // FaceColour values.
    return window->findChild<ImageBox*>("CharaImg")->grab().toImage().pixel(100, 200);
  }
  // The banner's position is read as the y of Label_Msg. The expected values come from twips at 15
  // per pixel.
  int BannerTopPixels() { return Label("Label_Msg").y(); }

  // The player's turn, then shots at empty cells until the computer's turn.
  void PassTheTurn() {
    // Shots are taken at the computer's unit-free cells, popped from the back. The board check
    // skips any cell already marked, so a turn that ends on the last pop still stops the loop.
    std::vector<Cell> empty = CpCells(false);
    while (gv.GamePhase == phase::PlayerTurn) {
      // A fatal assertion here leaves only this helper. The caller's next assertion on the phase
      // then reports it.
      ASSERT_FALSE(empty.empty());
      const Cell c = empty.back();
      empty.pop_back();
      // Clicking a unit-free cell is a miss. The loop repeats until the phase leaves PlayerTurn.
      if (gv.CpBoard(c.col, c.row) == "") Click(GridName::FG_E, c);
    }
    ASSERT_EQ(gv.GamePhase, phase::CpTurn);
  }
};

TEST_F(BattleMatch, DeploymentByClicksChangesTheSevenCellsAndNothingElse) {
  WaitForDeployment();
  EXPECT_TRUE(Label("Label_Command").isVisible());
  // This is the deployment prompt shown while units are still to be placed.
  EXPECT_EQ(Label("Label_Command").text(), "指令ユニットを配置してください  残り 3機");
  const QImage before = Snapshot(GridName::FG_M);
  const QImage cpBefore = Snapshot(GridName::FG_E);

  // Clicking every player unit cell places all of them, and the last placement starts the player's
  // turn.
  for (Cell c : PlayerUnits) Click(GridName::FG_M, c);
  ASSERT_EQ(gv.GamePhase, phase::PlayerTurn);
  const QImage after = Snapshot(GridName::FG_M);

  std::set<std::pair<int, int>> placed;
  for (std::size_t i = 0; i < PlayerUnits.size(); ++i) {
    const Cell c = PlayerUnits[i];
    placed.insert({c.col, c.row});
    const QImage shown = CellOf(after, GridName::FG_M, c);
    // For seven units, indices 0 to 2 must show sprite 5 and indices 3 to 6 sprite 4.
    const int sprite = i < 3 ? 5 : 4;  // command units first, then combat units
    EXPECT_EQ(shown.pixel(SpriteMark.center()), SpriteColour(sprite)) << "unit " << i;
    // Pixel (2, 2) is expected to lie outside SpriteMark, so it must still show the tile.
    EXPECT_EQ(shown.pixel(2, 2), TileColour(GridName::FG_M, c)) << "the tile shows around the sprite";
  }
  for (std::int16_t r = 0; r < 9; ++r)
    for (std::int16_t c = 0; c < 19; ++c)
      if (!placed.count({c, r})) {
        EXPECT_EQ(CellOf(after, GridName::FG_M, Cell{c, r}), CellOf(before, GridName::FG_M, Cell{c, r}))
            << "cell " << c << "," << r << " was not clicked";
      }
  // Grid lines and frame too: blank out the placed cells and compare the rest.
  QImage a = after, b = before;
  // Zeroing the same 29 by 29 block of every placed cell in both images leaves only grid lines,
  // frame and unplaced cells to compare.
  for (Cell c : PlayerUnits)
    for (QImage* img : {&a, &b})
      for (int y = 0; y < 29; ++y)
        for (int x = 0; x < 29; ++x) img->setPixel(Grid(GridName::FG_M).CellRect(c).topLeft() + QPoint(x, y), 0);
  EXPECT_EQ(a, b);
  EXPECT_EQ(Snapshot(GridName::FG_E), cpBefore) << "the computer's map is untouched";

  EXPECT_FALSE(Label("Label_Command").isVisible());
  EXPECT_EQ(Label("Label_Msg").text(), "ゲームスタート");
  ASSERT_TRUE(QTest::qWaitFor([&] { return gv.MessageState == banner::Stop; }, 1000));
  // 4360 / 15 = 290.67, shown as 291 pixels.
  EXPECT_EQ(BannerTopPixels(), 291) << "shown at once at 4360 twips";
}

TEST_F(BattleMatch, TheBannerRestsTwoSecondsThenDropsOutOfSight) {
  Deploy(PlayerUnits);
  ASSERT_TRUE(QTest::qWaitFor([&] { return gv.MessageState == banner::Stop; }, 1000));
  // The 1.5 s wait and the 2 s deadline below bound the rest to roughly two seconds.
  QTest::qWait(1500);
  EXPECT_EQ(gv.MessageState, banner::Stop) << "still resting after 1.5 s";
  EXPECT_EQ(BannerTopPixels(), 291);
  ASSERT_TRUE(QTest::qWaitFor([&] { return gv.MessageState == banner::Idle; }, 2000));
  // 4720 / 15 = 314.67, shown as 315 pixels.
  EXPECT_EQ(BannerTopPixels(), 315) << "4720 twips: behind the strip and the map";
  EXPECT_EQ(Label("Label_Msg").text(), "ゲームスタート") << "the text stays until the next message";
  // With the banner idle, its timer must also be stopped.
  EXPECT_FALSE(Timer("TimerMsg").isActive());
}

TEST_F(BattleMatch, TheTurnLampsShowWhoFiresFromTheFirstMomentOfEachTurn) {
  TurnLamp& player = window->Lamp(theme::Side::Player);
  TurnLamp& computer = window->Lamp(theme::Side::Computer);
  // Grabs both lamps at once, so each check compares the pair against the same earlier moment.
  const auto looks = [&] {
    return std::pair{player.grab().toImage(), computer.grab().toImage()};
  };
  WaitForDeployment();
  const auto dark = looks();
  EXPECT_FALSE(player.Lit());
  EXPECT_FALSE(computer.Lit()) << "nobody fires during the deployment";
  // Both lamps are dark here, yet their pictures must still differ from each other.
  EXPECT_NE(dark.first, dark.second) << "each lamp shows whose it is";

  Deploy(PlayerUnits);
  EXPECT_TRUE(player.Lit());
  EXPECT_FALSE(computer.Lit());
  const auto playersTurn = looks();
  EXPECT_NE(playersTurn.first, dark.first) << "the player's lamp lights";
  EXPECT_EQ(playersTurn.second, dark.second);

  // The last shot of the turn: the computer's lamp is lit at once, before
  // its first shot.
  const int shotsBefore = gv.CpShotsTotal;
  PassTheTurn();
  EXPECT_EQ(gv.CpShotsTotal, shotsBefore);
  EXPECT_FALSE(player.Lit());
  EXPECT_TRUE(computer.Lit());
  const auto computersTurn = looks();
  EXPECT_EQ(computersTurn.first, dark.first);
  EXPECT_NE(computersTurn.second, dark.second) << "the computer's lamp lights";

  // Back to the player after the computer's shots.
  ASSERT_TRUE(QTest::qWaitFor([&] { return gv.GamePhase != phase::CpTurn; }, 5000));
  if (gv.GamePhase == phase::PlayerTurn) {
    EXPECT_TRUE(player.Lit());
    EXPECT_FALSE(computer.Lit());
  }
  // Once the match is decided, neither.
  dialogs.whileResultOpen = [&](const QString&) {
    EXPECT_FALSE(player.Lit());
    EXPECT_FALSE(computer.Lit());
  };
  // The window is checked first because the computer's turn may already have ended the match and
  // closed it.
  if (window) window->Surrender_Click();
}

TEST_F(BattleMatch, AHitMakesThePortraitAngryForAMoment) {
  Deploy(PlayerUnits);
  EXPECT_EQ(FaceShown(), FaceColour(0, 0));
  // A computer unit cell is a hit, which makes the portrait change face at once.
  Click(GridName::FG_E, CpCells(true).front());
  EXPECT_EQ(FaceShown(), FaceColour(0, 1));
  EXPECT_EQ(Label("Label_Msg").text(), QString::fromStdString(gv.CharacterTable[0].ReactionLines[1]));
  EXPECT_TRUE(Timer("CharaPicTimer").isActive());
  // The portrait timer runs every 150 ms. Within 4 s the face must return to FaceColour(0, 0), and
  // the timer must stop.
  EXPECT_EQ(Timer("CharaPicTimer").interval(), 150);
  EXPECT_TRUE(QTest::qWaitFor([&] { return FaceShown() == FaceColour(0, 0); }, 4000));
  EXPECT_FALSE(Timer("CharaPicTimer").isActive());
}

TEST_F(BattleMatch, SurrenderDuringDeploymentShowsTheComputersUnitsBeforeTheResult) {
  WaitForDeployment();
  // One placement leaves the match in deployment, with the computer's seven units already on its
  // board.
  Click(GridName::FG_M, Cell{0, 0});
  const std::vector<Cell> units = CpCells(true);
  ASSERT_EQ(units.size(), 7u);
  int checked = 0;
  dialogs.whileResultOpen = [&](const QString& text) {
    EXPECT_EQ(text, "You Lose");
    const QImage cpMap = Snapshot(GridName::FG_E);
    for (Cell c : units) {
      // A Combat code maps to sprite 4 and any other unit code to 5, as in the deployment checks.
      const int sprite = gv.CpBoard(c.col, c.row) == cell::Combat ? 4 : 5;
      const QImage shown = CellOf(cpMap, GridName::FG_E, c);
      EXPECT_EQ(shown.pixel(SpriteMark.center()), SpriteColour(sprite)) << c.col << "," << c.row;
      EXPECT_EQ(shown.pixel(2, 2), TileColour(GridName::FG_E, c)) << "over the computer's own tile";
      ++checked;
    }
    EXPECT_FALSE(Timer("CpTurn").isActive()) << "no pacing tick while the box is open";
  };
  QMenuBar* menu = window->menuBar();
  QAction* surrender = window->findChild<QAction*>("Surrender");
  // The surrender action is clicked through the menu bar at its drawn position, the way a player
  // reaches it.
  QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(surrender).center());

  // Seven confirms the callback ran over every computer unit while the box was open.
  EXPECT_EQ(checked, 7);
  EXPECT_EQ(dialogs.results, std::vector<QString>{"You Lose"});
  EXPECT_TRUE(screens.IsShown(ScreenId::Kor_Continue));
  EXPECT_EQ(screens.Window(ScreenId::Kor_Main), nullptr);
  EXPECT_EQ(dialogs.questions, 0) << "a switch closes the window without asking";
  // Processing deferred deletes removes the battle window, so the guarded pointer becomes null.
  FlushDeletes();
  EXPECT_TRUE(window.isNull());
}

// The quit question, from the close box or the menu, answered いいえ while
// the computer is playing its turn.
enum class QuitBy { CloseBox, Menu };

class QuitQuestion : public BattleMatch, public ::testing::WithParamInterface<QuitBy> {
 protected:
  void Ask() {
    if (GetParam() == QuitBy::CloseBox) {
      // The player closes the game window while the battle is shown.
      EXPECT_EQ(screens.TopLevel().close(), dialogs.answer) << "いいえ keeps the window, はい lets it close";
    } else {
      window->findChild<QAction*>("EndGame")->trigger();
    }
  }
};

TEST_P(QuitQuestion, AnsweredNoTheMatchGoesOnExactlyWhereItWas) {
  Deploy(PlayerUnits);
  PassTheTurn();
  const int shotsBefore = gv.CpShotsTotal;
  const std::string bannerBefore = gv.MessageState;
  const int topBefore = BannerTopPixels();
  dialogs.whileQuestionOpen = [&] {
    // 2200 ms outlasts the banner's two-second rest. Any timer left running while the box is open
    // would change the values checked next.
    QTest::qWait(2200);  // longer than the banner's hold: the box stays open, the event loop running
    EXPECT_EQ(gv.CpShotsTotal, shotsBefore) << "no computer shot while the box is open";
    EXPECT_EQ(gv.GamePhase, phase::CpTurn);
    EXPECT_EQ(gv.MessageState, bannerBefore) << "the banner stands still";
    EXPECT_EQ(BannerTopPixels(), topBefore);
  };
  Ask();
  EXPECT_EQ(dialogs.questions, 1);
  EXPECT_EQ(exit.calls, 0);
  ASSERT_FALSE(window.isNull());
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(gv.GamePhase, phase::CpTurn);
  EXPECT_TRUE(Timer("CpTurn").isActive());
  // Once the box is gone, the pacing timer must deliver another computer shot within 2 s.
  EXPECT_TRUE(QTest::qWaitFor([&] { return gv.CpShotsTotal > shotsBefore; }, 2000)) << "the computer plays on";
}

TEST_P(QuitQuestion, AnsweredYesEverythingStopsAndTheProgramEnds) {
  WaitForDeployment();
  // Only sounds from the quit itself stay in the log. One CloseAllSnd call is expected.
  sound.calls.clear();
  dialogs.answer = true;
  Ask();
  EXPECT_EQ(exit.calls, 1);
  EXPECT_EQ(sound.calls, std::vector<std::string>{"CloseAllSnd"});
  FlushDeletes();
  // The window may be deleted by now, so the four timers are checked only if it remains.
  if (window) {
    for (const char* t : {"CpTurn", "TimerMsg", "CharaPicTimer", "TimerSnd"})
      EXPECT_FALSE(Timer(t).isActive()) << t;
  }
}

INSTANTIATE_TEST_SUITE_P(Both, QuitQuestion, ::testing::Values(QuitBy::CloseBox, QuitBy::Menu));

// Whole matches by clicks against the computer player.
enum class Player { Winner, Loser, Random };

// Player picks the shooting strategy, seed drives the game's random numbers, and character and
// stage pick the opponent and the win screen.
struct MatchCase {
  Player player;
  std::uint64_t seed;
  std::int16_t character;
  std::int16_t stage;
};

class WholeMatch : public BattleWindowFixture, public ::testing::WithParamInterface<MatchCase> {};

TEST_P(WholeMatch, PlayedByClicksToItsResultBox) {
  const MatchCase m = GetParam();
  // The seeded random number source is set before Open, so the boards and the computer's play
  // follow the seed.
  random = SeededRandom(m.seed);
  gv.CharacterIndex = m.character;
  gv.StageIndex = m.stage;
  Open();
  // A shorter computer pacing interval keeps whole matches quick.
  window->SetCpTurnInterval(2);
  Deploy(PlayerUnits);

  // The player's choices use a separate seed + 1 stream, so they do not consume numbers from the
  // game's own source.
  SeededRandom choices(m.seed + 1);
  std::set<std::pair<int, int>> fired;
  int clicks = 0;
  // 400 clicks is more than the 171 cells of a map, so a match that never ends still stops the
  // loop.
  while (!window.isNull() && clicks < 400) {
    FlushDeletes();
    // Deferred deletes may remove the window as the result box closes. The window is therefore
    // checked again right after flushing.
    if (window.isNull()) break;
    if (gv.GamePhase == phase::PlayerTurn) {
      std::vector<Cell> options;
      // Winner picks among the computer's unit cells and Loser among unit-free ones, in both cases
      // skipping cells already fired at.
      for (Cell c : CpCells(m.player == Player::Winner))
        if (!fired.count({c.col, c.row})) options.push_back(c);
      if (m.player == Player::Random) {
        // Random mixes both kinds of cell, then drops every fired cell.
        options = CpCells(false);
        for (Cell c : CpCells(true)) options.push_back(c);
        std::erase_if(options, [&](Cell c) { return fired.count({c.col, c.row}) > 0; });
      }
      ASSERT_FALSE(options.empty());
      const Cell target = options[static_cast<std::size_t>(
          RandomInt(choices, 0, static_cast<std::int16_t>(options.size() - 1)))];
      fired.insert({target.col, target.row});
      Click(GridName::FG_E, target);
      ++clicks;
    } else {
      // During the computer's turn, a 1 ms wait lets its pacing timer fire.
      QTest::qWait(1);
    }
  }
  ASSERT_TRUE(window.isNull()) << "the match ended and its window went away";
  ASSERT_EQ(dialogs.results.size(), 1u);
  const bool won = dialogs.results.front() == "You Win";
  if (m.player == Player::Winner) {
    EXPECT_TRUE(won);
  }
  if (m.player == Player::Loser) {
    EXPECT_FALSE(won);
  }
  // A win leads to the viewer screen for this character and stage, and a loss to Kor_Continue.
  const ScreenId next = won ? ViewerScreen(m.character, m.stage) : ScreenId::Kor_Continue;
  EXPECT_TRUE(screens.IsShown(next));
  EXPECT_EQ(gv.GamePhase, phase::Decided);
  EXPECT_EQ(dialogs.questions, 0);
}

INSTANTIATE_TEST_SUITE_P(Seeds, WholeMatch,
                         ::testing::Values(MatchCase{Player::Winner, 11, 0, 0}, MatchCase{Player::Loser, 12, 1, 1},
                                           MatchCase{Player::Random, 13, 2, 2}, MatchCase{Player::Random, 14, 0, 1}));

}  // namespace
}  // namespace vantrel::testing

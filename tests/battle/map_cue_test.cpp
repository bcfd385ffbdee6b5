// The cue on the map that takes input: where it shows, where it never shows,
// that it never becomes part of a cell, and the keyboard that moves it and
// plays a match with it.
#include <QKeyEvent>
#include <QMenuBar>

#include <cmath>

#include "battle_fixture.h"

namespace vantrel::testing {
namespace {

class MapCue : public BattleWindowFixture {
 protected:
  void SetUp() override { Open(); }

  QImage Snapshot(GridName map) { return Grid(map).grab().toImage().convertToFormat(QImage::Format_RGB32); }

  // The smallest rectangle holding every pixel that differs; empty if none.
  static QRect Changed(const QImage& before, const QImage& after) {
    QRect changed;
    for (int y = 0; y < before.height(); ++y)
      for (int x = 0; x < before.width(); ++x)
        if (before.pixel(x, y) != after.pixel(x, y)) changed |= QRect(x, y, 1, 1);
    return changed;
  }

  void Hover(GridName map, Cell cell) { QTest::mouseMove(&Grid(map), CentreOf(Grid(map), cell)); }

  void Key(int key) { QTest::keyClick(window.data(), static_cast<Qt::Key>(key)); }

  // Every cell's picture, background colour and code, of both maps.
  struct CellState {
    qint64 picture;
    Colour back;
    std::string code;
    bool operator==(const CellState&) const = default;
  };
  std::vector<CellState> Cells() {
    std::vector<CellState> cells;
    for (GridName map : {GridName::FG_E, GridName::FG_M})
      for (std::int16_t r = 0; r < MapRows; ++r)
        for (std::int16_t c = 0; c < MapColumns; ++c) {
          const Cell at{c, r};
          const CellBoard& board = map == GridName::FG_E ? gv.CpBoard : gv.PlayerBoard;
          cells.push_back({Grid(map).CellPicture(at).cacheKey(), Grid(map).CellBackColor(at), board(c, r)});
        }
    return cells;
  }
};

TEST_F(MapCue, ShowsOnExactlyTheCellUnderTheMouseOfTheMapThatTakesInput) {
  struct Case {
    std::string_view phase;
    GridName hovered;
    bool shows;
  };
  const Case table[] = {
      {phase::InitDeploy, GridName::FG_M, false},   {phase::CommandDeploy, GridName::FG_M, true},
      {phase::CommandDeploy, GridName::FG_E, false}, {phase::CombatDeploy, GridName::FG_M, true},
      {phase::CombatDeploy, GridName::FG_E, false},  {phase::PlayerTurn, GridName::FG_E, true},
      {phase::PlayerTurn, GridName::FG_M, false},    {phase::CpTurn, GridName::FG_E, false},
      {phase::CpTurn, GridName::FG_M, false},        {phase::Decided, GridName::FG_E, false},
  };
  Timer("CpTurn").stop();  // the phases are set by hand here
  const Cell target{5, 3};
  for (const Case& c : table) {
    SCOPED_TRACE(std::string(c.phase) + (c.hovered == GridName::FG_E ? " FG_E" : " FG_M"));
    gv.GamePhase = std::string(c.phase);
    // The mouse starts outside both maps.
    QTest::mouseMove(window.data(), QPoint(700, 20));
    const QImage upper = Snapshot(GridName::FG_E), lower = Snapshot(GridName::FG_M);
    const std::vector<CellState> cells = Cells();

    Hover(c.hovered, target);
    const GridName other = c.hovered == GridName::FG_E ? GridName::FG_M : GridName::FG_E;
    const QImage hoveredBefore = c.hovered == GridName::FG_E ? upper : lower;
    const QRect changed = Changed(hoveredBefore, Snapshot(c.hovered));
    if (c.shows) {
      EXPECT_FALSE(changed.isEmpty()) << "a cue shows";
      EXPECT_TRUE(Grid(c.hovered).CellRect(target).contains(changed)) << "only on the hovered cell";
    } else {
      EXPECT_TRUE(changed.isEmpty());
    }
    EXPECT_TRUE(Changed(other == GridName::FG_E ? upper : lower, Snapshot(other)).isEmpty())
        << "nothing on the other map";
    EXPECT_EQ(Cells(), cells) << "no cell's picture, colour or code changed";
  }
}

TEST_F(MapCue, FollowsTheMouseAndLeavesWithIt) {
  WaitForDeployment();
  Timer("CpTurn").stop();
  const QImage plain = Snapshot(GridName::FG_M);
  Hover(GridName::FG_M, Cell{2, 2});
  Hover(GridName::FG_M, Cell{11, 7});
  const QRect changed = Changed(plain, Snapshot(GridName::FG_M));
  EXPECT_TRUE(Grid(GridName::FG_M).CellRect(Cell{11, 7}).contains(changed)) << "the old cell is clean again";
  QTest::mouseMove(window.data(), QPoint(700, 20));
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(&Grid(GridName::FG_M), &leave);
  EXPECT_TRUE(Changed(plain, Snapshot(GridName::FG_M)).isEmpty());
}

TEST_F(MapCue, ACellThatWouldRefuseTheClickLooksDifferent) {
  // A cell already fired at on the computer's map, a cell already holding a
  // unit on the player's: each shows another cue than a free cell beside it
  // on the same tile colours.
  Deploy(PlayerUnits);
  Timer("CpTurn").stop();
  const std::vector<Cell> empty = CpCells(false);
  const Cell fired = empty.front(), free = empty.back();
  Click(GridName::FG_E, fired);
  ASSERT_EQ(gv.CpBoard(fired.col, fired.row), cell::Miss);

  auto cueOn = [&](GridName map, Cell at) {
    QTest::mouseMove(window.data(), QPoint(700, 20));
    const QImage before = Snapshot(map);
    Hover(map, at);
    const QImage after = Snapshot(map);
    // What the cue did to the cell: the difference, pixel by pixel.
    QImage diff(Grid(map).CellRect(at).size(), QImage::Format_RGB32);
    const QRect r = Grid(map).CellRect(at);
    for (int y = 0; y < r.height(); ++y)
      for (int x = 0; x < r.width(); ++x)
        diff.setPixel(x, y, before.pixel(r.x() + x, r.y() + y) == after.pixel(r.x() + x, r.y() + y) ? 0 : 1);
    return diff;
  };
  EXPECT_NE(cueOn(GridName::FG_E, fired), cueOn(GridName::FG_E, free));

  gv.GamePhase = std::string(phase::CombatDeploy);
  const Cell occupied = PlayerUnits[0];
  const Cell open{static_cast<std::int16_t>(occupied.col + 1), occupied.row};
  ASSERT_EQ(gv.PlayerBoard(open.col, open.row), "");
  EXPECT_NE(cueOn(GridName::FG_M, occupied), cueOn(GridName::FG_M, open));
}

TEST_F(MapCue, TheCellJustClickedShowsWhatTheClickDidUntilThePointerLeavesIt) {
  // Placing a unit, then firing at a cell: right after the click, with the
  // pointer still on the cell, the cell looks exactly as it is drawn, the
  // new marker and no crossed-out ring; once the pointer has left and come
  // back, the ring shows.
  WaitForDeployment();
  const auto check = [&](GridName map, Cell cell, std::string_view expected) {
    SCOPED_TRACE(map == GridName::FG_E ? "firing" : "placing");
    MapGrid& grid = Grid(map);
    Hover(map, cell);
    QTest::mouseClick(&grid, Qt::LeftButton, Qt::NoModifier, CentreOf(grid, cell));
    const CellBoard& board = map == GridName::FG_E ? gv.CpBoard : gv.PlayerBoard;
    ASSERT_EQ(board(cell.col, cell.row), expected);
    ASSERT_EQ(grid.CueCell(), cell) << "the pointer is on the cell";
    const QRect r = grid.CellRect(cell);
    const QImage underThePointer = Snapshot(map).copy(r);
    QTest::mouseMove(window.data(), QPoint(700, 20));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&grid, &leave);
    const QImage asDrawn = Snapshot(map).copy(r);
    EXPECT_EQ(underThePointer, asDrawn) << "the click's result, uncovered";
    Hover(map, Cell{static_cast<std::int16_t>(cell.col == 0 ? 1 : cell.col - 1), cell.row});
    Hover(map, cell);
    EXPECT_NE(Snapshot(map).copy(r), asDrawn) << "back on the cell, the ring says it is taken";
  };
  check(GridName::FG_M, Cell{4, 4}, cell::Command);
  for (std::size_t i = 1; i < PlayerUnits.size(); ++i) Click(GridName::FG_M, PlayerUnits[i]);
  ASSERT_EQ(gv.GamePhase, phase::PlayerTurn);
  check(GridName::FG_E, CpCells(false).front(), cell::Miss);
  // The keyboard's Enter likewise.
  const Cell next = CpCells(false).back();
  Grid(GridName::FG_E).SetCurrent(next);
  Hover(GridName::FG_E, next);
  Key(Qt::Key_Return);
  ASSERT_EQ(gv.CpBoard(next.col, next.row), cell::Miss);
  EXPECT_FALSE(Grid(GridName::FG_E).CueShown());
  Key(Qt::Key_Left);
  EXPECT_TRUE(Grid(GridName::FG_E).CueShown()) << "the cursor moved on";
}

TEST(RefusedRing, LeavesTheMarkInTheMiddleOfTheCellUntouched) {
  for (const qreal ratio : {1.0, 1.5, 2.0, 3.0}) {
    SCOPED_TRACE(ratio);
    const QSize cell(29, 29);
    const QImage ring = RefusedRing(cell, ratio);
    ASSERT_EQ(ring.size(), cell * ratio);
    const QPointF centre(ring.width() / 2.0, ring.height() / 2.0);
    const qreal clear = ring.width() / 2.0 * RefusedClearRadius;
    int drawn = 0;
    for (int y = 0; y < ring.height(); ++y)
      for (int x = 0; x < ring.width(); ++x) {
        if (qAlpha(ring.pixel(x, y)) == 0) continue;
        if (qAlpha(ring.pixel(x, y)) >= 128) ++drawn;
        const QPointF at(x + 0.5, y + 0.5);
        EXPECT_GT(std::hypot(at.x() - centre.x(), at.y() - centre.y()), clear) << x << "," << y;
      }
    EXPECT_GT(drawn, 0);
    EXPECT_LT(drawn, ring.width() * ring.height() / 4) << "a thin ring, most of the cell left to see";
  }
}

TEST_F(MapCue, TheKeyboardPlacesTheSevenUnitsAndFiresAWholeTurn) {
  WaitForDeployment();
  window->setFocus();
  // From the centre cell (9, 4), where the cursor starts: the moves before
  // each Enter or Space.
  struct Step {
    std::vector<int> keys;
    Cell expected;
  };
  const Step deployment[] = {
      {{}, Cell{9, 4}},
      {{Qt::Key_Right}, Cell{10, 4}},
      {{Qt::Key_Up, Qt::Key_Up}, Cell{10, 2}},
      {{Qt::Key_Left, Qt::Key_Left, Qt::Key_Left}, Cell{7, 2}},
      {{Qt::Key_Down}, Cell{7, 3}},
      {std::vector<int>(12, Qt::Key_Left), Cell{0, 3}},  // stops at the edge
      {std::vector<int>(9, Qt::Key_Down), Cell{0, 8}},
  };
  for (std::size_t i = 0; i < std::size(deployment); ++i) {
    for (int k : deployment[i].keys) Key(k);
    Key(i % 2 ? Qt::Key_Space : Qt::Key_Return);
    EXPECT_EQ(Grid(GridName::FG_M).CueCell(), deployment[i].expected) << "unit " << i;
    const Cell c = deployment[i].expected;
    EXPECT_EQ(gv.PlayerBoard(c.col, c.row), i < 3 ? cell::Command : cell::Combat) << "unit " << i;
  }
  ASSERT_EQ(gv.GamePhase, phase::PlayerTurn);
  EXPECT_EQ(gv.PlayerCommandCount, 3);
  EXPECT_EQ(gv.PlayerCombatCount, 4);

  // The computer's map takes the keys now; its cursor starts at the centre.
  EXPECT_FALSE(Grid(GridName::FG_E).CueCell().has_value());
  Key(Qt::Key_Return);
  EXPECT_NE(gv.CpBoard(9, 4), "") << "the first shot hits the centre cell";
  const std::string centreMark = gv.CpBoard(9, 4);
  Key(Qt::Key_Return);  // the same cell again: refused, no shot counted
  EXPECT_EQ(gv.CpBoard(9, 4), centreMark);
  int shots = 1;
  while (gv.GamePhase == phase::PlayerTurn) {
    ASSERT_LT(shots, 4) << "the turn is four shots";
    Key(Qt::Key_Right);
    Key(Qt::Key_Enter);
    ++shots;
    const Cell c = *Grid(GridName::FG_E).CueCell();
    EXPECT_NE(gv.CpBoard(c.col, c.row), "") << "shot " << shots;
  }
  EXPECT_EQ(shots, 4);
  EXPECT_TRUE(gv.GamePhase == phase::CpTurn || gv.GamePhase == phase::Decided);
  Timer("CpTurn").stop();
  // In the computer's turn the keys do nothing to either map.
  const std::vector<CellState> cells = Cells();
  Key(Qt::Key_Left);
  Key(Qt::Key_Return);
  EXPECT_EQ(Cells(), cells);
}

}  // namespace
}  // namespace vantrel::testing

namespace vantrel::testing {
namespace {

TEST_F(MapCue, AltReachesTheMenuWithoutAMouse) {
  WaitForDeployment();
  QTest::keyClick(window.data(), Qt::Key_Alt);
  QMenuBar* menu = window->menuBar();
  ASSERT_NE(menu->activeAction(), nullptr) << "the menu bar is active";
  EXPECT_EQ(menu->activeAction()->objectName(), "EndGame");
  QTest::keyClick(menu, Qt::Key_Right);
  EXPECT_EQ(menu->activeAction()->objectName(), "RetTitle");
  QTest::keyClick(menu, Qt::Key_Escape);
}

}  // namespace
}  // namespace vantrel::testing

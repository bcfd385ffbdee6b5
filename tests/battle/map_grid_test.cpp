// The two maps: their cells, clicks, and what a drawn cell shows.
#include <QWindow>

#include "battle_fixture.h"

namespace vantrel::testing {
namespace {

// The maps are 19 columns by 9 rows. The constants are std::int16_t because the loops below build
// Cell{c, r} from them directly.
const std::int16_t Cols = 19, Rows = 9;

// Each test starts with the battle window already open, and reaches a map through Grid(name).
class MapGrids : public BattleWindowFixture {
 protected:
  void SetUp() override { Open(); }

  // What cell `cell` of `grid` shows, as a picture.
  static QImage Shown(MapGrid& grid, Cell cell) { return grid.grab(grid.CellRect(cell)).toImage().convertToFormat(QImage::Format_RGB32); }

  // The picture a cell should show: its tile with sprite `sprite` over it,
  // cut to the cell.
  QImage Expected(GridName map, Cell cell, std::optional<int> sprite) {
    // The expected picture takes the cell's own rect size, 29 by 29 as the first test checks. The
    // loops also stop at that width and height, so any part of SpriteMark past the cell edge is
    // cut off, as the drawn cell would cut it.
    const QSize size = Grid(map).CellRect(cell).size();
    // This is the same RGB32 format that Shown converts to, so QImage equality compares like with
    // like.
    QImage image(size, QImage::Format_RGB32);
    image.fill(TileColour(map, cell));
    // With std::nullopt the result is the bare tile colour, which is what a cell with no sprite,
    // or one fully covered by its tile, should show.
    if (sprite)
      for (int y = SpriteMark.top(); y <= SpriteMark.bottom() && y < size.height(); ++y)
        for (int x = SpriteMark.left(); x <= SpriteMark.right() && x < size.width(); ++x)
          image.setPixel(x, y, SpriteColour(*sprite));
    return image;
  }
};

TEST_F(MapGrids, NineteenByNineCellsOfThirtyPixelsAllInSight) {
  for (GridName map : {GridName::FG_E, GridName::FG_M}) {
    MapGrid& grid = Grid(map);
    ASSERT_EQ(grid.Cols(), 19);
    ASSERT_EQ(grid.Rows(), 9);
    EXPECT_EQ(grid.GridLineWidth(), 1);
    // 450 twips at 15 twips per pixel gives the 30-pixel pitch used by every pixel position below.
    for (int c = 0; c < Cols; ++c) EXPECT_EQ(grid.ColWidth(c), 450) << "30 pixels at 15 twips per pixel";
    for (int r = 0; r < Rows; ++r) EXPECT_EQ(grid.RowHeight(r), 450);
    for (std::int16_t r = 0; r < Rows; ++r)
      for (std::int16_t c = 0; c < Cols; ++c) {
        const QRect cell = grid.CellRect(Cell{c, r});
        // Each cell starts after a 1-pixel line and is 29 pixels wide. For example, cell (2, 1)
        // gives x = 1 + 60 = 61, y = 1 + 30 = 31, covering x 61..89.
        EXPECT_EQ(cell, QRect(1 + 30 * c, 1 + 30 * r, 29, 29));
        // With the whole 19 by 9 block inside rect(), a click position needs no scroll offset.
        EXPECT_TRUE(grid.rect().contains(cell)) << "every cell in sight, nothing to scroll";
      }
  }
  EXPECT_EQ(Grid(GridName::FG_E).Name(), "FG_E");
  EXPECT_EQ(Grid(GridName::FG_M).Name(), "FG_M");
}

TEST_F(MapGrids, AClickAtTheCentreOfEveryCellSelectsThatCell) {
  MapGrid& grid = Grid(GridName::FG_M);
  std::vector<Cell> clicked;
  // The callback reads Current() when it fires, so each entry also shows that the selection moved
  // before onClick ran.
  grid.onClick = [&] { clicked.push_back(grid.Current()); };
  std::vector<Cell> expected;
  for (std::int16_t r = 0; r < Rows; ++r)
    for (std::int16_t c = 0; c < Cols; ++c) {
      const Cell cell{c, r};
      // The centre of cell (c, r) is 30c + 15. For example, (3, 2) is clicked at (105, 75), inside
      // x 91..119 and y 61..89.
      QTest::mouseClick(&grid, Qt::LeftButton, Qt::NoModifier, QPoint(30 * c + 15, 30 * r + 15));
      expected.push_back(cell);
    }
  EXPECT_EQ(clicked, expected);
}

TEST_F(MapGrids, AClickOnAGridLineOrAcrossTwoCellsSelectsNothing) {
  MapGrid& grid = Grid(GridName::FG_M);
  int clicks = 0;
  grid.onClick = [&] { ++clicks; };
  // Setting a known current cell first means a stray selection would show as a changed Current()
  // even without a callback.
  grid.SetCurrent(Cell{5, 5});
  // Every point lies on a line: x = 30, 300 or 570 (30 × 19, after the last column), y = 30, 240
  // or 270 (30 × 9, after the last row), and x or y = 0 on the leading line.
  const QPoint onLines[] = {{30, 45}, {45, 30}, {0, 15}, {15, 0}, {570, 100}, {100, 270}, {300, 240}};
  for (QPoint p : onLines) QTest::mouseClick(&grid, Qt::LeftButton, Qt::NoModifier, p);
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(grid.Current(), (Cell{5, 5}));

  // The press is in cell (0, 0) and the release at x = 45, which is in cell (1, 0). The right
  // click at (75, 75) is inside cell (2, 2).
  QTest::mousePress(&grid, Qt::LeftButton, Qt::NoModifier, QPoint(15, 15));
  QTest::mouseRelease(&grid, Qt::LeftButton, Qt::NoModifier, QPoint(45, 15));
  QTest::mouseClick(&grid, Qt::RightButton, Qt::NoModifier, QPoint(75, 75));
  EXPECT_EQ(clicks, 0) << "press and release on different cells, or another button";
  EXPECT_EQ(grid.Current(), (Cell{5, 5}));

  // 31 = 1 + 30 and 59 = 31 + 28 are the two ends of the 29-pixel span of column and row 1.
  QTest::mouseClick(&grid, Qt::LeftButton, Qt::NoModifier, QPoint(31, 31));  // first pixel of (1, 1)
  QTest::mouseClick(&grid, Qt::LeftButton, Qt::NoModifier, QPoint(59, 59));  // last pixel of (1, 1)
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(grid.Current(), (Cell{1, 1}));
}

TEST_F(MapGrids, ADoubleClickOnACellActsOnceAndASlowSecondClickIsAClick) {
  // Through the window system, as the desktop delivers them: Qt makes the
  // second press of a quick pair a double-click.
  MapGrid& grid = Grid(GridName::FG_E);
  // These events go through the native window rather than the widget, so the top-level window must
  // already have a QWindow handle.
  QWindow* handle = grid.window()->windowHandle();
  ASSERT_NE(handle, nullptr);
  std::vector<Cell> clicked;
  grid.onClick = [&] { clicked.push_back(grid.Current()); };
  // A QWindow event takes window coordinates. The centre of cell (4, 2), (135, 75) in the grid, is
  // therefore mapped up to the top-level widget.
  const QPoint cell = grid.mapTo(grid.window(), QPoint(30 * 4 + 15, 30 * 2 + 15));

  QTest::mouseDClick(handle, Qt::LeftButton, Qt::NoModifier, cell);
  EXPECT_EQ(clicked, (std::vector<Cell>{{4, 2}}));

  // QTest leaves a double-click interval after a click: the next one is slow.
  QTest::mouseClick(handle, Qt::LeftButton, Qt::NoModifier, cell);
  QTest::mouseClick(handle, Qt::LeftButton, Qt::NoModifier, cell);
  // One entry comes from the double-click and one from each of the two slow single clicks.
  EXPECT_EQ(clicked.size(), 3u);
}

TEST_F(MapGrids, AfterTheLoadEachMapShowsOnlyItsOwnPicture) {
  for (GridName map : {GridName::FG_E, GridName::FG_M}) {
    // One grab per map is checked at three points per cell: 171 cells × 3 points × 2 maps. ASSERT
    // stops at the first wrong pixel.
    const QImage shot = Grid(map).grab().toImage();
    for (std::int16_t r = 0; r < Rows; ++r)
      for (std::int16_t c = 0; c < Cols; ++c) {
        const QRect cell = Grid(map).CellRect(Cell{c, r});
        for (QPoint p : {cell.topLeft(), cell.center(), cell.bottomRight()})
          ASSERT_EQ(shot.pixel(p), TileColour(map, Cell{c, r}))
              << "map " << static_cast<int>(map) << " cell " << c << "," << r;
      }
  }
}

TEST_F(MapGrids, EachCodeDrawsItsSpriteOverTheTileOfItsOwnMap) {
  struct Case {
    std::string_view code;
    int sprite;
  };
  // The six cell codes pair with sprite indices 0 to 5, the same indices SpriteColour and Expected
  // use.
  const Case table[] = {{cell::Miss, 0},           {cell::Adjacent, 1}, {cell::CombatDestroyed, 2},
                        {cell::CommandDestroyed, 3}, {cell::Combat, 4},   {cell::Command, 5}};
  // The first and last cells, plus one inside the grid.
  const Cell where[] = {{0, 0}, {18, 8}, {7, 3}};
  for (GridName map : {GridName::FG_E, GridName::FG_M})
    for (const Case& c : table)
      for (Cell at : where) {
        // DrawCell takes column, row and the code as a std::string. It also makes that cell
        // current, which the next line checks.
        window->DrawCell(map, at.col, at.row, std::string(c.code));
        EXPECT_EQ(Grid(map).Current(), at);
        // The same cell is redrawn with each code in turn, so a match against tile plus one sprite
        // also shows the earlier sprite is gone.
        EXPECT_EQ(Shown(Grid(map), at), Expected(map, at, c.sprite))
            << c.code << " at " << at.col << "," << at.row << " on map " << static_cast<int>(map);
      }
}

TEST_F(MapGrids, ACellRedrawnShowsOnlyItsNewMarker) {
  MapGrid& cpMap = Grid(GridName::FG_E);
  const Cell at{4, 4};
  window->DrawCell(GridName::FG_E, at.col, at.row, std::string(cell::CombatDestroyed));
  const QImage once = Shown(cpMap, at);
  window->DrawCell(GridName::FG_E, at.col, at.row, std::string(cell::CombatDestroyed));
  EXPECT_EQ(Shown(cpMap, at), once) << "the same code twice gives the same picture";

  // Drawing Combat (sprite 4) and then CombatDestroyed must leave exactly tile plus sprite 2.
  window->DrawCell(GridName::FG_E, 5, 4, std::string(cell::Combat));
  window->DrawCell(GridName::FG_E, 5, 4, std::string(cell::CombatDestroyed));
  EXPECT_EQ(Shown(cpMap, Cell{5, 4}), Expected(GridName::FG_E, Cell{5, 4}, 2)) << "markers never pile up";
}

TEST_F(MapGrids, TheBackgroundColourShowsOnlyWhereNoPictureReaches) {
  MapGrid& grid = Grid(GridName::FG_M);
  grid.SetCurrent(Cell{2, 2});
  // The back colour and the picture below are set on the current cell, so (2, 2) is made current
  // first.
  grid.SetCellBackColor(RGB(255, 255, 0));
  EXPECT_EQ(grid.CellBackColor(Cell{2, 2}), RGB(255, 255, 0));
  EXPECT_EQ(Shown(grid, Cell{2, 2}), Expected(GridName::FG_M, Cell{2, 2}, std::nullopt))
      << "a whole tile covers its cell";
  // A 10 by 10 black picture covers only the top-left of the 29-pixel cell. Pixel (5, 5) falls in
  // it and (20, 20) falls outside it, where the yellow back colour shows.
  QImage small(10, 10, QImage::Format_RGB32);
  small.fill(Qt::black);
  grid.SetCellPicture(small);
  const QImage shown = Shown(grid, Cell{2, 2});
  EXPECT_EQ(shown.pixelColor(5, 5), QColor(Qt::black));
  EXPECT_EQ(shown.pixelColor(20, 20), QColor(255, 255, 0));
}

}  // namespace
}  // namespace vantrel::testing

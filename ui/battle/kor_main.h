// The battle screen: the page of the game window in which one match is
// played. It shows the computer's map (FG_E, above) and the player's map
// (FG_M, below), the opponent's portrait, the stage, the instruction line,
// the message banner and the icon rows, and offers three menu commands. Everything it does with
// the match goes through its BattleEvents; the window only turns clicks and
// ticks into calls and shows what the match asks it to show.
//
// A fresh page is made for every match: its constructor is the load, and
// it is closed (and deleted later) when the match is left. It is a
// QMainWindow for its menu bar, shown as a page inside the game window.
#pragma once

#include <QMainWindow>

#include <array>
#include <string>
#include <vector>

#include "cpu/cells.h"
#include "engine/battle_events.h"
#include "engine/ports.h"
#include "gfx/paint_effects.h"
#include "ui/battle/battle_timers.h"
#include "ui/battle/game_timer.h"
#include "ui/battle/map_cue.h"
#include "ui/battle/picture_strip.h"
#include "ui/shell/app_services.h"
#include "ui/shell/page_zoom.h"
#include "ui/shell/screen_manager.h"
#include "ui/shell/theme.h"

class QLabel;

namespace vantrel {

class ImageBox;
class MapGrid;
class TurnLamp;

class Kor_Main final : public QMainWindow, public ActivatableWindow, public BattleScreen, public ZoomAware {
 public:
  // The key colour of the marker sprites: RGB(0, 0, 255) shows the tile.
  static constexpr Colour SpriteKeyColour = 0x00FF0000;
  static constexpr int CpTurnInterval = 430;
  static constexpr int TimerSndInterval = 500;

  // Loads the window and a complete match; a missing picture raises
  // AssetError.
  explicit Kor_Main(AppServices& app);
  ~Kor_Main() override;

  BattleEvents& Events() { return events_; }
  MapGrid& Grid(GridName grid) { return *grids_[static_cast<std::size_t>(grid)]; }
  const MessageBanner& Banner() const { return banner_; }
  const PortraitReaction& Portrait() const { return portrait_; }
  // The pacing clock's interval: the game keeps 430 ms; tests and tools that
  // play whole matches may go faster.
  void SetCpTurnInterval(int ms) { CpTurn_.SetInterval(ms); }

  // The battle screen becomes the active window of the game.
  void Form_Activate() override;

  // The map that takes clicks in the match's present phase, if any.
  MapGrid* InputGrid();
  // The turn lamps: the player's and the computer's.
  TurnLamp& Lamp(theme::Side side) { return *lamps_[side == theme::Side::Player ? 0 : 1]; }

  // The three menu commands.
  void EndGame_Click();
  void RetTitle_Click();
  void Surrender_Click();

  // BattleScreen
  void SetUpGrids() override;
  void LoadCharacterPortrait() override;
  void LoadUnitSprites() override;
  Cell CurrentCell(GridName grid) const override;
  void SetCurrentCell(GridName grid, Cell cell) override;
  void SetCurrentCellColor(GridName grid, Colour colour) override;
  void DrawCell(GridName grid, std::int16_t col, std::int16_t row, const std::string& code) override;
  void SetCaption(LabelName label, const std::string& caption) override;
  void SetLabelVisible(LabelName label, bool visible) override;
  void SetIconVisible(IconRow row, int index, bool visible) override;
  void ShowReaction(const std::string& expression) override;
  void ShowMessage(const std::string& text) override;
  void ShowResultBox(const std::string& text) override;
  void SetEvent(const std::string& name) override;

  // The marker sprite a cell code is drawn with.
  static int SpriteCellFor(std::string_view code);

  // The page's zoom or the screen's density changed, or a finer rendering
  // arrived: the menu bar and every picture are fitted to it.
  void ZoomChanged() override;

 protected:
  void closeEvent(QCloseEvent* event) override;
  // A new language: every text shown again in it.
  void changeEvent(QEvent* event) override;
  // On the map that takes input the arrow keys move the cue, Enter, Return
  // and Space click its cell.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // While a message box is open the game's timers stand still: no computer
  // shot, no start of deployment, no banner or portrait step.
  class BoxOpen {
   public:
    explicit BoxOpen(Kor_Main& window);
    ~BoxOpen();
    BoxOpen(const BoxOpen&) = delete;
    BoxOpen& operator=(const BoxOpen&) = delete;

   private:
    Kor_Main& window_;
  };

  void BuildControls();
  void ShowTextsAgain();
  void LoadWindowPictures();
  void LoadMapTiles(MapGrid& grid, PictureStrip& strip, std::string_view fileName);
  void SetTiles(MapGrid& grid, const PictureStrip& strip);
  void CutSprites(const QImage& strip);
  void MakeTransBack(qreal ratio);
  // Every cell of both maps drawn again from the pictures now held.
  void RedrawAllCells();
  void SetUpGrid(MapGrid& grid);
  // A caption; `fixedCaption` for one whose text never changes (a heading).
  QLabel* AddLabel(const char* name, const QRect& pixels, int points, bool yellow, bool fixedCaption);
  ImageBox* AddImage(const char* name, int leftTwips, int topTwips, int sizeTwips);
  QLabel& Label(LabelName label) const { return *labels_[static_cast<std::size_t>(label)]; }
  const MapGrid& Grid(GridName grid) const { return *grids_[static_cast<std::size_t>(grid)]; }

  bool AskQuit();
  void QuitProgram();
  void StopAllTimers();

  void CpTurn_Timer();
  void TimerMsg_Timer();
  void CharaPicTimer_Timer();
  void TimerSnd_Timer();
  void MoveBanner();
  // After anything that may have changed the phase or a board: the cues
  // and the turn lamps.
  void RefreshCues();

  AppServices& app_;
  // Qt lays the window out in device-independent pixels, which are always
  // at the design resolution of 15 twips per pixel; a zoomed page is
  // scaled from that design (ui/shell/page_zoom.h).
  TwipsPerPixel scale_{};
  // The screen pixels per design pixel the window's pictures are read for.
  qreal pictureScale_ = 1.0;

  MessageBanner banner_;
  PortraitReaction portrait_;

  GameTimer CpTurn_;
  GameTimer TimerMsg_;
  GameTimer CharaPicTimer_;
  GameTimer TimerSnd_;

  // Controls, all owned by the window.
  ImageBox* surface_ = nullptr;  // the client area with the background picture
  std::array<MapGrid*, 2> grids_{};
  std::array<QLabel*, 6> labels_{};
  std::array<std::vector<ImageBox*>, 6> icons_{};
  ImageBox* Picture1_ = nullptr;
  ImageBox* CharaImg_ = nullptr;
  QWidget* resultPlace_ = nullptr;  // where the result panel is centred
  std::array<TurnLamp*, 2> lamps_{};  // the player's, the computer's

  // Working surfaces, never shown.
  PictureStrip PicClipUnit_;
  PictureStrip PicClipChara_;
  std::array<PictureStrip, 2> PicClipWork_;  // 0: the player's map, 1: the computer's
  Picture PicTransFront_;
  QImage PicTransBack_;
  MapCues cues_;
  QSize transBackSize_;  // logical pixels
  // The code each cell was last drawn with ("" for the bare tile), so the
  // maps can be drawn again from finer pictures.
  std::array<std::vector<std::string>, 2> drawnCodes_;

  BattleEvents events_;
};

}  // namespace vantrel

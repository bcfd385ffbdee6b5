/*
 * Turns the pending event name into a change of game phase: map clicks become shots or placements,
 * the pacing timer runs the computer's turn or opens deployment, and win events reveal the
 * computer's units and end the match. Handlers check gv.GamePhase first, so an event in the wrong
 * phase does nothing. A win found during a shot is not handled at once but queued through the
 * screen's SetEvent, to come back later as its own event.
 */
#include "engine/dispatch.h"

#include <stdexcept>

#include "cpu/cp_turn.h"
#include "cpu/targeting.h"
#include "engine/deployment.h"
#include "engine/match_end.h"
#include "engine/shots.h"
#include "engine/vocabulary.h"

namespace vantrel {
namespace {

GridName Require(std::optional<GridName> grid) {
  if (!grid) throw std::logic_error("a map event dispatched without its grid");
  return *grid;
}

void OnEnemyMapClick(GameContext& ctx, GridName grid) {
  Gamevariable& gv = ctx.gv;
  if (gv.GamePhase != phase::PlayerTurn) return;
  const std::string r = ExecutePlayerShot(ctx, grid);
  // Any other result, such as a refused shot, keeps the player's turn.
  if (r == result::PlayerTurnOver) {
    gv.GamePhase = std::string(phase::CpTurn);
  } else if (r == result::PlayerWon) {
    gv.GamePhase = std::string(phase::Decided);
    ctx.screen.SetEvent(std::string(event::PLAYER_Win));
  }
}

void OnPlayerMapClick(GameContext& ctx, GridName grid) {
  Gamevariable& gv = ctx.gv;
  if (gv.GamePhase == phase::CommandDeploy) {
    if (PlaceCommandUnit(ctx, grid, gv.PlayerBoard) == result::CommandDeployDone) {
      ctx.screen.SetCaption(LabelName::Label_Command, CombatPromptText(gv));
      gv.GamePhase = std::string(phase::CombatDeploy);
    }
    // Checked again after the placement so the prompt shows the remaining count unless this click
    // finished the command units.
    if (gv.GamePhase != phase::CombatDeploy)
      ctx.screen.SetCaption(LabelName::Label_Command, CommandPromptText(gv));
  } else if (gv.GamePhase == phase::CombatDeploy) {
    if (PlaceCombatUnit(ctx, grid, gv.PlayerBoard) == result::CombatDeployDone) {
      gv.GamePhase = std::string(phase::PlayerTurn);
      ctx.screen.SetLabelVisible(LabelName::Label_Command, false);
      ctx.screen.ShowMessage(std::string(text::GameStart));
    }
    if (gv.GamePhase != phase::PlayerTurn)
      ctx.screen.SetCaption(LabelName::Label_Command, CombatPromptText(gv));
  }
}

void OnPacingTick(GameContext& ctx) {
  Gamevariable& gv = ctx.gv;
  if (gv.GamePhase == phase::CpTurn) {
    PlanCpShot(ctx);
    const std::string r = ExecuteCpShot(ctx, gv.Cp.CpTargetCol, gv.Cp.CpTargetRow);
    if (r == result::CpTurnOver) {
      gv.GamePhase = std::string(phase::PlayerTurn);
    } else if (r == result::CpWon) {
      gv.GamePhase = std::string(phase::Decided);
      ctx.screen.SetEvent(std::string(event::CP_Win));
    }
  } else if (gv.GamePhase == phase::InitDeploy) {
    // The first tick after Load shows the command prompt and opens command deployment; ticks in
    // the decided phase, whose name is empty, match no branch.
    ctx.screen.SetCaption(LabelName::Label_Command, CommandPromptText(gv));
    ctx.screen.SetLabelVisible(LabelName::Label_Command, true);
    gv.GamePhase = std::string(phase::CommandDeploy);
  }
}

}  // namespace

std::string CommandPromptText(const Gamevariable& gv) {
  // With a limit of 3 and one unit placed, %1 becomes 2.
  return WithNumber(text::CommandPrompt, CommandUnitLimit - gv.PlayerCommandCount);
}

std::string CombatPromptText(const Gamevariable& gv) {
  return WithNumber(text::CombatPrompt, CombatUnitLimit - gv.PlayerCombatCount);
}

void DispatchGameEvent(GameContext& ctx, std::optional<GridName> grid) {
  // Names matching no branch are ignored.
  const std::string name = ctx.gv.PendingEvent;
  if (name == event::FG_E_Click) {
    OnEnemyMapClick(ctx, Require(grid));
  } else if (name == event::FG_M_Click) {
    OnPlayerMapClick(ctx, Require(grid));
  } else if (name == event::CP_Win) {
    RevealCpUnits(ctx);
    ctx.screen.ShowResultBox(std::string(text::YouLose));
    ctx.screens.SwitchScreen(ScreenId::Kor_Continue, ScreenId::Kor_Main);
  } else if (name == event::PLAYER_Win) {
    RevealCpUnits(ctx);
    ctx.screen.ShowResultBox(std::string(text::YouWin));
    ShowStageReward(ctx);
  } else if (name == event::WinCP_Timer) {
    OnPacingTick(ctx);
  }
}

}  // namespace vantrel

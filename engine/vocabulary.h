// The words the parts of the game speak to each other: phases, events,
// operation results, cell codes, the texts the player reads and the files the
// game loads. Every comparison in the game is an exact, case-sensitive string
// comparison against one of these.
#pragma once

#include <string_view>

#include "engine/player_text.h"

namespace vantrel {

// What a board cell holds.
namespace cell {
inline constexpr std::string_view Empty = "";
inline constexpr std::string_view Command = "指";            // hidden command unit
inline constexpr std::string_view Combat = "戦";             // hidden combat unit
inline constexpr std::string_view Miss = "×空";              // fired at: miss
inline constexpr std::string_view Adjacent = "▲隣";          // fired at: a unit is next to it
inline constexpr std::string_view CombatDestroyed = "★戦";   // fired at: combat unit destroyed
inline constexpr std::string_view CommandDestroyed = "●指";  // fired at: command unit destroyed
}  // namespace cell

// GamePhase. Note "CP_Turn" (a phase) is not "CP_TURN" (a shot result).
namespace phase {
inline constexpr std::string_view InitDeploy = "InitDeploy";
inline constexpr std::string_view CommandDeploy = "指令車配置モード";
inline constexpr std::string_view CombatDeploy = "戦闘車配置モード";
inline constexpr std::string_view PlayerTurn = "PLAYER_TURN";
inline constexpr std::string_view CpTurn = "CP_Turn";
inline constexpr std::string_view Decided = "";
}  // namespace phase

// PendingEvent.
namespace event {
inline constexpr std::string_view FG_E_Click = "FG_E_Click";
inline constexpr std::string_view FG_M_Click = "FG_M_Click";
inline constexpr std::string_view WinCP_Timer = "WinCP_Timer";
inline constexpr std::string_view PLAYER_Win = "PLAYER_Win";
inline constexpr std::string_view CP_Win = "CP_Win";
}  // namespace event

// ShotResult: what a shot at a cell reports.
namespace shot {
inline constexpr std::string_view Miss = "ハズレ";
inline constexpr std::string_view Adjacent = "隣接";
inline constexpr std::string_view CombatHit = "戦闘車ヒット";
inline constexpr std::string_view CommandHit = "指令車ヒット";
}  // namespace shot

// Results that operations hand back to the dispatcher.
namespace result {
inline constexpr std::string_view PlayerTurn = "PLAYER_TURN";
inline constexpr std::string_view PlayerTurnOver = "PLAYER_TURN終了";
inline constexpr std::string_view PlayerWon = "プレイヤー勝利";
inline constexpr std::string_view ShotRefused = "攻撃入力ＮＧ";
inline constexpr std::string_view CpTurn = "CP_TURN";
inline constexpr std::string_view CpTurnOver = "CP_TURN終了";
inline constexpr std::string_view CpWon = "ＣＰ勝利";
inline constexpr std::string_view CommandDeployDone = "指令車配置終了";
inline constexpr std::string_view CombatDeployDone = "戦闘車配置終了";
inline constexpr std::string_view AlreadyPlaced = "配置済み";
inline constexpr std::string_view Won = "勝ち";
inline constexpr std::string_view Undecided = "未決";
}  // namespace result

// The side argument of CheckVictory.
namespace side {
inline constexpr std::string_view Player = "PLAYER";
inline constexpr std::string_view Cp = "CP";
}  // namespace side

// CpStrategy: the computer's targeting modes.
namespace strategy {
inline constexpr std::string_view General = "▲全般攻撃";
inline constexpr std::string_view Focus = "最後に見つけた▲に集中";
inline constexpr std::string_view Scatter = "散発";
inline constexpr std::string_view ForcedScatter = "強制散発";
}  // namespace strategy

// Portrait expressions.
namespace expression {
inline constexpr std::string_view Normal = "普通";
inline constexpr std::string_view Angry = "怒り";
inline constexpr std::string_view Smile = "笑顔";
}  // namespace expression

// MessageState of the banner.
namespace banner {
inline constexpr std::string_view First = "First";
inline constexpr std::string_view Come = "Come";
inline constexpr std::string_view Stop = "Stop";
inline constexpr std::string_view Go = "Go";
inline constexpr std::string_view Idle = "";
}  // namespace banner

// Texts the player reads, marked for the translation tools (player_text.h).
namespace text {
inline constexpr std::string_view WindowCaption = "Vantrel";  // the game's name, the same in every language
//: The banner once both sides have deployed.
inline constexpr std::string_view GameStart = VANTREL_TEXT("Match", "ゲームスタート");
//: The line above the maps while the player places the 3 command units; %1 is how many are still to be placed.
inline constexpr std::string_view CommandPrompt = VANTREL_TEXT("Match", "指令ユニットを配置してください  残り %1機");
//: The same for the 4 combat units.
inline constexpr std::string_view CombatPrompt = VANTREL_TEXT("Match", "攻撃ユニットを配置してください  残り %1機");
//: Above the opponent's portrait; %1 is 1, 2 or 3.
inline constexpr std::string_view StageCaption = VANTREL_TEXT("Match", "Stage %1");
//: The end of a match.
inline constexpr std::string_view YouWin = VANTREL_TEXT("Match", "You Win");
inline constexpr std::string_view YouLose = VANTREL_TEXT("Match", "You Lose");
//: The title of the box that shows You Win or You Lose.
inline constexpr std::string_view ResultTitle = VANTREL_TEXT("Match", "戦闘結果");
//: Asked before the game ends from any screen but the title.
inline constexpr std::string_view QuitQuestion = VANTREL_TEXT("Match", "終了してよろしいですか？");
//: The title of the box that asks the quit question.
inline constexpr std::string_view QuitTitle = VANTREL_TEXT("Match", "確認");
inline constexpr std::string_view Yes = VANTREL_TEXT("Match", "はい");
inline constexpr std::string_view No = VANTREL_TEXT("Match", "いいえ");
//: The button that closes the result box.
inline constexpr std::string_view Ok = VANTREL_TEXT("Match", "OK");
//: The battle screen's menu: end the game (asks first).
inline constexpr std::string_view MenuEndGame = VANTREL_TEXT("Match", "ゲーム終了");
//: The battle screen's menu: leave the match for the title screen.
inline constexpr std::string_view MenuRetTitle = VANTREL_TEXT("Match", "タイトルに戻る");
//: The battle screen's menu: give up the match (it counts as lost).
inline constexpr std::string_view MenuSurrender = VANTREL_TEXT("Match", "降伏する");
// The texts with a number in them (WithNumber).
inline constexpr std::string_view Numbered[] = {CommandPrompt, CombatPrompt, StageCaption};
}  // namespace text

// Sound files, relative to the program directory.
namespace snd {
inline constexpr std::string_view MainBGM = "\\snd\\MainBGM.wav";
inline constexpr std::string_view OmakeBGM = "\\snd\\OmakeBGM.wav";
inline constexpr std::string_view Miss = "\\snd\\ハズレ.WAV";
inline constexpr std::string_view Adjacent = "\\snd\\隣接.WAV";
inline constexpr std::string_view CombatHit = "\\snd\\戦闘車.WAV";
inline constexpr std::string_view CommandHit = "\\snd\\指令車.WAV";
inline constexpr std::string_view Message = "\\snd\\メッセージ.WAV";
}  // namespace snd

// Picture files the game logic names, relative to the program directory.
namespace img {
inline constexpr std::string_view PlayerMap = "\\img\\Stage1-FG_M.bmp";
inline constexpr std::string_view CpMap = "\\img\\Stage1-FG_E.bmp";
inline constexpr std::string_view Sprites = "\\img\\×▲爆発[指]爆発[戦].bmp";
inline constexpr std::string_view Chara0 = "\\img\\Chara-0.bmp";
inline constexpr std::string_view Chara1 = "\\img\\Chara-1.bmp";
inline constexpr std::string_view Chara2 = "\\img\\Chara-2.bmp";
}  // namespace img

// Settings file.
namespace ini {
inline constexpr std::string_view FileName = "\\Tarvo.ini";
inline constexpr std::string_view Unset = "ERROR";
inline constexpr std::string_view Set = "1";
}  // namespace ini

}  // namespace vantrel

/*
 * Runs one turn of the player, from the check for an interrupted action to the upkeep that closes
 * it. PCTurn first settles the previous action, whose use of time is still noted in
 * Game.PCActionTookTime, then lets a helpless PC pass, continues a walk or multi-turn action, or
 * reads a command. NoteCommandRead records levitation and mana flow before the command runs, and
 * later steps compare against these records. A dispatched command is followed by the auto-save
 * check, and EndPCAction does the upkeep, the death check and the counters in that order.
 */
#include "commands/player_turn.h"

#include "character/chaos_powers.h"
#include "character/mental_powers.h"
#include "character/player_character.h"
#include "character/skill_use.h"
#include "character/skills.h"
#include "character/status.h"
#include "character/status_lines.h"
#include "character/teleportation.h"
#include "character/turn_counters.h"
#include "character/turn_upkeep.h"
#include "commands/death.h"
#include "commands/movement.h"
#include "commands/saving_commands.h"
#include "commands/square_effects.h"
#include "commands/walking.h"
#include "core/key_recorder.h"
#include "core/keymap.h"
#include "core/message_line.h"
#include "core/platform.h"
#include "core/terminal.h"
#include "core/text.h"
#include "core/windows.h"
#include "items/identification.h"
#include "items/use_item.h"
#include "magic/casting.h"
#include "records/hints.h"
#include "records/network_game.h"
#include "records/situational_hints.h"
#include "state/command_ids.h"
#include "state/game_accessors.h"
#include "state/game_events.h"
#include "state/game_state.h"
#include "session/pc_turn_upkeep.h"
#include "session/save_checksum.h"
#include "session/saved_games.h"
#include "state/skill_ids.h"
#include "state/turn_flags.h"
#include "town/quests.h"
#include "world/level_grid.h"
#include "world/special_dates.h"
#include "state/tile_codes.h"
#include "world/view.h"
#include "world/walk_tracking.h"

namespace varn {

int ViewUpdateRequested = 0;
int WalkJustStarted = 0;
int LastAutoSaveTurn = 0;
int AutoSaveDue = 0;
int ManaFlowDisturbed = 0;
int ManaFlowWasDisturbed = 0;
int WasLevitating = 0;
int RepeatingCommand = 0;
int GameEventHintsSuppressed = 0;

namespace {

constexpr int kGameEndDied = 2;
constexpr int kGameEndSaved = 4;
constexpr int kKeyPressedReason = 24;

// Disturbed until 100 means that turn 99 is still disturbed and turn 100 is not.
bool IsManaFlowDisturbedNow() { return Game.ManaFlowDisturbedUntil > Game.Vitals.turnCounter; }

// What every command turn and every walk turn forgets of the command before.
void ClearPreselections() {
  SetPreselectedItem(nullptr, -1);
  SetPendingSpell(-1);
  SelectSkillToUse(NoSkill);
  SetPendingMentalPower(-1);
}

void NoteCommandRead(bool flush_first) {
  // Taken before the command is carried out: ReportLevitationChange compares with it at the end of
  // the turn, and PrepareCommandTurn compares the mana flow when the next command turn starts.
  WasLevitating = IsPCLevitating() ? 1 : 0;
  ManaFlowWasDisturbed = IsManaFlowDisturbedNow() ? 1 : 0;
  LiquidTurnGuard = 0;
  SetCursorVisible(false);
  ShowQuickHints();
  ResetSpeechBubbleSkip();
  if (flush_first) FlushMessageLine();
  ClearPreselections();
}

// A key typed while exploring, waiting or searching for long stops it; the
// key itself is thrown away.
void StopLongWalkOnKey() {
  if (PCWalk().WalkCommand != kExploreCommand && PCWalk().WalkCommand != kWaitCommand &&
      PCWalk().WalkCommand != kSearchCommand) {
    return;
  }
  if (!KeyWaiting()) return;
  // Raised only while the key is swallowed and the map redrawn; the early returns stand above it,
  // so it is lowered again each time.
  GameEventHintsSuppressed = 1;
  ReadKeyString();
  InterruptWalking(kKeyPressedReason);
  EndMessageLine();
  FlushMessageLine();
  DrawPCSquare();
  MoveCursorToMap(Game.Vitals.x, Game.Vitals.y);
  GameEventHintsSuppressed = 0;
}

// The finished walk is kept for the repeat command, and the idle turn begins.
void PrepareCommandTurn(bool multi_turn) {
  DescribeSquareWhereWalkEnded();
  // The walk is copied before its fields are reset; the other way round, the kept values would be
  // no command and targets of -1.
  PCWalk().PreviousWalkCommand = PCWalk().WalkCommand;
  PCWalk().WalkCommand = kNoCommand;
  PCWalk().PreviousWalkTargetX = PCWalk().WalkTargetX;
  PCWalk().PreviousWalkTargetY = PCWalk().WalkTargetY;
  PCWalk().PreviousWalkTargetSerial = PCWalk().WalkTargetSerial;
  PCWalk().WalkTargetX = -1;
  PCWalk().WalkTargetY = -1;
  PCWalk().WalkTargetSerial = -1;
  Turn.WalkStepCount = 0;
  ForceMoreForNextMessage();
  if (!multi_turn && !IsKeyReplayActive()) StartNewRecording();
  ShowTutorialHints();
  SetKeepCursorHidden(false);
  SetCursorVisible(true);
  ClearForcedMore();
  RollTurnReactionChances();
  ManaFlowDisturbed = IsManaFlowDisturbedNow() ? 1 : 0;
  // Cleared ahead of the command, so that AutoSaveIfDue reacts to a level change made since then
  // and not to an old one.
  AutoSaveDue = 0;
  if (ManaFlowWasDisturbed != 0 && ManaFlowDisturbed == 0) {
    PrintYouMessage("sense that the mana flow of Redizizi is back to normal again!");
  }
}

}  // namespace

void AutoSaveIfDue() {
  const int turn = Game.Vitals.turnCounter;
  // With an interval of 500 and the last save at turn 1000, turn 1500 is too early and 1501 is
  // late enough. An interval of 0 switches auto-saving off.
  if (turn > 0 && Game.AutoSaveInterval != 0 && turn - LastAutoSaveTurn > Game.AutoSaveInterval &&
      AutoSaveDue != 0 && IsPCAlive() && Game.GameEndState == 0) {
    PrintMessage("[Saving backup copy '%s'. Please stand by.]",
                 ShownFileName(CurrentAutoSaveFileName()).c_str());
    ForceMoreForNextMessage();
    EndMessageLine();
    // A save that was not written leaves the auto-save due again at the
    // next level change.
    if (SaveAndContinue(0, 1)) {
      // The slot moves on only after success, so a failed save is tried again in the same slot.
      NextAutoSaveSlot();
      LastAutoSaveTurn = turn;
    }
    RedrawGameScreen();
    AutoSaveDue = 0;
  }
  // Reached on every call, saved or not: the repeat flag outlasts the turn only while the command
  // is the repeat command.
  if (Turn.CurrentCommand != kRepeatCommand) RepeatingCommand = 0;
}

namespace {

void ReportLevitationChange() {
  const bool levitating = IsPCLevitating();
  if (WasLevitating != 0 && !levitating) {
    PrintYouMessage("float to the ground!");
    NotifyGameEvent(kFloatEndedEvent);
    StatusRedrawFlags.condition = 1;
    DrawStatusLinesAndRefresh();
    ForceMoreNow();
    // A PC that has just landed may now be standing in liquid it was floating above.
    CheckPCInLiquid();
    MoveCursorToMap(Game.Vitals.x, Game.Vitals.y);
  } else if (WasLevitating == 0 && levitating) {
    PrintYouMessage("start to float a few inches above the ground!");
    NotifyGameEvent(kStartsToFloatEvent);
    StatusRedrawFlags.condition = 1;
    DrawStatusLinesAndRefresh();
    ForceMoreNow();
    MoveCursorToMap(Game.Vitals.x, Game.Vitals.y);
  }
}

void CloseAction() {
  // The session has ended as a saved game, so no upkeep runs that the file would not contain.
  if (Game.GameEndState == kGameEndSaved) return;
  if (Game.PCActionTookTime != 0) {
    if (MultiTurnState().MultiTurnActionAborted != 0) {
      RedrawGameScreen();
    } else if (CurrentLevelKind() == kLevelKindIceCastleAntechamber) {
      StormGale();
    }
    EndPCAction();
  } else if (MultiTurnState().MultiTurnActionAborted != 0) {
    // An aborted multi-turn action is closed even if it took no time.
    RedrawGameScreen();
    EndPCAction();
  }
}

}  // namespace

void PCTurn() {
  // Remembered here because the counter may reach 0 during the turn, while the check at the end
  // still needs to know how the turn began.
  const bool multi_turn = MultiTurnState().MultiTurnActionTurnsLeft > 0;
  if (multi_turn && (Turn.PCDisturbed != 0 || MultiTurnState().MultiTurnActionAborted != 0)) {
    MultiTurnState().MultiTurnActionInterrupted = 1;
  }
  if (MultiTurnState().MultiTurnActionInterrupted != 0) {
    Game.PCActionTookTime = 0;
    if (MultiTurnState().MultiTurnActionAborted != 0) {
      RedrawGameScreen();
      EndPCAction();
    }
    return;
  }

  BeginPCTurnView();
  NetworkGameTurn();
  // The flag still speaks of the previous action here; it is set to 1 only afterwards, and free
  // commands clear it.
  if (Game.PCActionTookTime != 0) {
    ApplyPostActionEffects();
  } else {
    StartOfTurnWalkCheck();
  }
  ShowDeferredMessages();
  Game.PCActionTookTime = 1;
  // The turn begins here: a PC that stands still from now on has not moved,
  // and the previous step's square has served the view and the follower.
  Game.Vitals.previousX = Game.Vitals.x;
  Game.Vitals.previousY = Game.Vitals.y;
  MatchLevelToExperience();

  bool dispatch = false;
  if (IsPCParalyzed() || IsPCAsleep() || !IsPCAlive() || HasCorruption(kTotalConversionCorruption) ||
      HasCorruption(kChaosBeingCorruption)) {
    // The PC cannot act: no key is read, and the turn still counts.
    if (!multi_turn && Turn.CurrentCommand != kRepeatCommand) RepeatingCommand = 0;
  } else {
    CheckWalkTimeLimit();
    Turn.PCDisturbed = 0;
    MultiTurnState().MultiTurnActionAborted = 0;
    if (PCWalk().WalkActive != 0) StopLongWalkOnKey();
    // Asked again because the key check just above may have ended the walk.
    if (PCWalk().WalkActive != 0) {
      ++Turn.WalkStepCount;
      ClearPreselections();
      dispatch = !multi_turn;
    } else {
      PrepareCommandTurn(multi_turn);
      if (multi_turn) {
        --MultiTurnState().MultiTurnActionTurnsLeft;
        NoteCommandRead(false);
      } else {
        BuildSituationalQuickHints();
        ShowInterruptionLine();
        // Free commands change the PC's values too (a new name, the dynamic
        // field): what their setters marked is drawn before the next key.
        DrawStatusLines();
        MoveCursorToMap(Game.Vitals.x, Game.Vitals.y);
        Turn.CurrentCommand = ReadCommand(false, false);
        ClearQuestNoticesFromScreen();
        SetDialogAnchor(-1, -1);
        NotifyGameEvent(kCommandReadEvent);
        SetPreselectedToolTarget(-1, -1);
        NoteCommandRead(true);
        dispatch = true;
      }
    }
  }

  if (dispatch) {
    while (DispatchCommand(&Turn.CurrentCommand) != 0) {
    }
    AutoSaveIfDue();
  }

  ReportLevitationChange();
  CloseAction();

  // A disturbance during this turn is stored for the next call, which then ends early without
  // taking time; one that comes between turns is caught at the top.
  if (multi_turn && (Turn.PCDisturbed != 0 || MultiTurnState().MultiTurnActionAborted != 0)) {
    MultiTurnState().MultiTurnActionInterrupted = 1;
  }
  // The flag stays up once it is set: a later check that passes does not clear it.
  Game.SaveTamperedFlag |= LastChecksumCheckFailed;
}

void EndPCAction() {
  // The death check follows the upkeep, so a PC that dies of it is caught in the same turn.
  if (IsPCAlive()) RunPCTurnUpkeep();
  CheckPCDeath();
  // An ending that is already set (the void, the altar's prayer, old age)
  // stays: only a PC that has no ending yet has simply died.
  if (!IsPCAlive() && Game.GameEndState == 0) Game.GameEndState = kGameEndDied;
  AdvancePCTurnCounters();
}

}  // namespace varn

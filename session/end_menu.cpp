/*
 * Decides whether a game has ended for good and, if so, runs the menu shown after it. ConcludeGame
 * asks IsGameFinished and hands over to RunEndGameMenu, which loops: it sorts the ending into
 * victory, quit or death, draws the matching picture and entries, waits for a key and acts on it
 * until a choice leaves the menu. The final log text is held by the game end code; the menu writes
 * it on request or on the way out and then frees it, so it must have been built before the menu
 * starts.
 */
#include "session/end_menu.h"

#include <string>

#include "core/colors.h"
#include "core/configuration.h"
#include "core/message_buffer.h"
#include "core/message_line.h"
#include "core/platform.h"
#include "core/screen_text.h"
#include "core/terminal.h"
#include "core/text.h"
#include "items/equipment.h"
#include "items/equipment_screen.h"
#include "records/game_log.h"
#include "records/highscore_screens.h"
#include "session/game_end.h"
#include "state/game_events.h"
#include "state/game_modes.h"
#include "state/game_state.h"
#include "session/main_menu.h"
#include "world/level_grid.h"
#include "world/level_map.h"
#include "state/tile_codes.h"

namespace varn {

namespace {

constexpr int kResultMainMenu = 0;
constexpr int kResultLoad = 2;
constexpr int kResultQuit = 3;
constexpr int kHighlightColor = 14;
constexpr int kMenuColor = 7;

// kEndLeft alone does not tell a victory from giving up; only the stopped incursion separates
// them. Leaving without it is treated as a quit throughout this menu.
bool IsPlainDeparture() {
  return Game.GameEndState == kEndLeft && Game.Misc.ChaosIncursionStopped == 0;
}

// Ordinary dungeon levels and the kinds whose whole map is worth a look.
bool IsMapOffered() {
  const int kind = CurrentLevelKind();
  return kind == kLevelKindOrdinary ||
         (kind >= kLevelKindVillageDungeonFirst && kind <= kLevelKindVillageDungeonLast) ||
         kind == kLevelKindInfiniteDungeon || kind == kLevelKindChaosArena;
}

const char* EndingWord() {
  switch (Game.GameEndState) {
    case kEndLeft:
      return Game.Misc.ChaosIncursionStopped != 0 ? "great victory" : "voyage back home";
    case kEndChaosGodWithWeapon:
    case kEndAvatarOfBalance:
    case kEndAvatarOfOrder:
      return "victory";
    case kEndQuit:
      return "quitting";
    default:
      return "death";
  }
}

void ShowPicture(int picture) {
  MoveCursor(0, 0);
  // Literal, so that the pictures keep their underscores.
  BeginLiteralText();
  for (const EndPictureLine& line : EndPictureTable[picture]) {
    // A null text ends a picture shorter than its table row. The break leaves only the loop, so
    // EndLiteralText still runs.
    if (line.text == nullptr) break;
    SetTextColor(line.color);
    PrintCenteredLine(1, "%s", line.text);
  }
  EndLiteralText();
  PrintScreenText("\n");
}

void ShowEntry(char key, const char* text) {
  // The color code after the letter switches back, so that only the key itself is highlighted.
  const std::string letter = ColorCode(kHighlightColor) + std::string(1, key) + ColorCode(kMenuColor);
  PrintScreenText("\t\t[%s] %s", letter.c_str(), text);
}

void ShowWholeLevel() {
  ClearScreen();
  // Raised only around RevealLevel, which can read it through RevealingWholeLevel. Left raised, it
  // would make every monster count as seen in later drawing too.
  CurrentMap.whole_map_display = 1;
  RevealLevel();
  CurrentMap.whole_map_display = 0;
  SetTextColor(kLightGray);
  RefreshScreen();
  WaitForKeyIn(" ");
}

void WriteFinalLog() {
  AnnounceFinalLog(WriteLogFile(3, GetFinalLogText()));
}

}  // namespace

// Victory and quit exclude each other, and an ending that is neither is always one that
// IsDeathEnding accepts. The menu relies on this when it treats the remaining case as death.
bool IsVictoryEnding() {
  return !IsDeathEnding() && Game.GameEndState != kEndQuit && !IsPlainDeparture();
}

bool IsQuitEnding() { return Game.GameEndState == kEndQuit || IsPlainDeparture(); }

// The endings listed here leave the memorial file to the player's choice of F. A plain departure
// shares its state with a victory, so it can only be sorted out in the default case.
bool IsFinalLogAutoWritten() {
  switch (Game.GameEndState) {
    case kEndDied:
    case kEndQuit:
    case kEndDiedOfOldAge:
    case kEndSacrificed:
      return false;
    default:
      return !IsPlainDeparture();
  }
}

bool RevealingWholeLevel() { return CurrentMap.whole_map_display != 0; }

// A saved game, a game the program is told to leave, and a menu visit that
// chose no game keep their files.
bool IsGameFinished() {
  return Game.GameEndState != kEndSaved && GameSelectionState == 0 && LeaveProgramRequested == 0;
}

int ConcludeGame() {
  if (!IsGameFinished()) {
    ClearScreen();
    return kResultMainMenu;
  }
  const int result = RunEndGameMenu();
  ClearScreen();
  return result;
}

int RunEndGameMenu() {
  // Stays in force for the whole menu. The loop has no return inside it, so the resetting at the
  // end is always reached.
  SetMapRedrawSuppressed(true);
  bool final_log_written = false;
  int result = kResultMainMenu;
  for (bool leave = false; !leave;) {
    const bool victory = IsVictoryEnding();
    const bool quit = IsQuitEnding();
    NotifyGameEvent(victory ? kVictoryEndMenuShownEvent : quit ? kQuitEndMenuShownEvent : kEndMenuShownEvent);
    ClearScreen();
    SetColoredText(ConfigIsTrue("Colored_Menus"));
    const bool map_offered = IsMapOffered();
    ShowPicture(victory ? 0 : quit ? 1 : 2);
    SetTextColor(kMenuColor);
    PrintScreenText("\t%s, do you want to\n\n",
                    victory ? "You won" : quit ? "You quit" : "You are dead");
    ShowEntry('d', Format("display the last messages before your %s,\n", EndingWord()).c_str());
    ShowEntry('s', "show the game summary,\n");
    ShowEntry('h', "display the highscore,\n");
    if (map_offered) ShowEntry('m', "see the complete map of the current level,\n");
    ShowEntry('i', "examine your inventory,\n");
    ShowEntry('f', "create a memorial file about your character,\n\n");
    ShowEntry('l', "load a saved game,\n");
    ShowEntry('e', "exit to the main menu or\n");
    ShowEntry('q', "quit the game?\n");
    PrintScreenText("\n\tYour choice:_");
    RefreshScreen();
    // The accepted keys follow the same map_offered as the entries drawn above, so M cannot be
    // chosen when it is not shown. With the other letters handled by their own cases, Q is what
    // remains for the default.
    const char key = WaitForUpperKeyIn(map_offered ? "DSHMIFLEQ" : "DSHIFLEQ");
    NotifyGameEvent(victory ? kVictoryEndMenuChoiceEvent : quit ? kQuitEndMenuChoiceEvent : kEndMenuChoiceEvent);
    switch (key) {
      case 'D':
        ShowMessageBuffer();
        break;
      case 'S':
        ShowGameSummary();
        break;
      case 'H':
        ShowHighscores();
        break;
      case 'M':
        ShowWholeLevel();
        break;
      case 'I':
        EndMessageLine();
        IdentifyAllCarriedItems();
        {
          InfoTabReaction reaction;
          EquipmentCommand(&reaction, 0);
        }
        break;
      case 'F':
        WriteFinalLog();
        // Keeps the automatic writing after the loop from producing the file a second time.
        final_log_written = true;
        break;
      case 'L':
        result = kResultLoad;
        leave = true;
        break;
      case 'E':
        result = kResultMainMenu;
        leave = true;
        break;
      default:  // 'Q'
        result = kResultQuit;
        leave = true;
        break;
    }
  }
  // This has to come before FreeFinalLogText, which discards the text that WriteFinalLog needs. A
  // victory left without pressing F is written here; an ordinary death is not.
  if (IsFinalLogAutoWritten() && !final_log_written) WriteFinalLog();
  FreeFinalLogText();
  SetColoredText(false);
  SetTextColor(kWhite);
  SetMapRedrawSuppressed(false);
  return result;
}

}  // namespace varn

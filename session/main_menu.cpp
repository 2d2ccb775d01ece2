#include "session/main_menu.h"

#include <cctype>
#include <cstring>

#include "character/teleportation.h"
#include "commands/death.h"
#include "commands/movement.h"
#include "commands/player_turn.h"
#include "commands/square_effects.h"
#include "core/configuration.h"
#include "core/failure.h"
#include "core/manual.h"
#include "core/message_line.h"
#include "core/pager.h"
#include "core/platform.h"
#include "core/screen_text.h"
#include "core/terminal.h"
#include "records/highscore_screens.h"
#include "session/background_story.h"
#include "session/character_creation.h"
#include "session/game_options.h"
#include "session/game_session.h"
#include "session/game_setups.h"
#include "state/game_events.h"
#include "state/game_state.h"
#include "session/new_character.h"
#include "session/saved_game_chooser.h"
#include "session/saved_games.h"
#include "session/start_screens.h"
#include "state/turn_flags.h"

namespace varn {

int GameSelectionState = 0;
int GameWasRestored = 0;
int LeaveProgramRequested = 0;

namespace {

constexpr size_t kLongestTypedName = 254;
constexpr size_t kKeptNameLength = 12;

std::string pending_character_name;

constexpr const char* kWelcomeText =
    "\tWelcome to the entrance of Halvane. You are but one step away from embarking upon a "
    "wonderful, terrifying and exciting journey into dark dungeons, mysterious caves and "
    "dozens of other strange places.\n\n\tDo you want to\n\n\t\t[t] start a tutorial game\n"
    "\tor\n\t\t[r] generate a roguelike character,\n\t\t[l] load a saved game,\n\n"
    "\t\t[m] read the manual,\n\n\t\t[h] view the highscores,\n"
    "\t\t[o] embark upon the postcard quest,\n\t\t[f] read the mini-FAQ,\n"
    "\t\t[c] read the credits or\n\t\t[q] quit the game?\n\n\t Your choice:_";

// A game keeps the size in use it begins with; its per-square layers are
// made for that size now, as the size followed the terminal while the menu
// showed.
void KeepSizeInUseForGame() {
  SetSizeInUseFollowsTerminal(false);
  FitPerSquareLayersToSizeInUse();
}

// The saved game named with -l, or the word that there is none; a save
// that is there but cannot be loaded is refused by the load with its reason.
// Either way the menu follows.
void LoadPendingCharacter() {
  KeepSizeInUseForGame();
  const bool found = !PendingCharacterSaveFile().empty();
  if (found && LoadCharacterIfSaved()) return;
  if (!found) {
    const std::string name =
        Game.Identity.name[0] != '\0' ? std::string(Game.Identity.name) : pending_character_name;
    // Literal, so that the name shows as it is (its '_' and '~' too).
    const std::string sorry = "Sorry, but there is no saved game available for \"" + name + "\".";
    ClearScreen();
    PrintScreenText("\n\n%c%s%c", kLiteralCode, sorry.c_str(), kLiteralCode);
    PressSpaceToContinue();
  }
  GameSelectionState = 1;
}

bool LoadNamedInConfiguration() {
  KeepSizeInUseForGame();
  SetCharacterName(ConfigValue("Name").substr(0, 13));
  SanitizeCharacterName();
  return LoadCharacterIfSaved();
}

// Returns true when the menu is left (a game is ready, or none will be).
bool LoadFromMenu() {
  KeepSizeInUseForGame();
  LoadGameByName();
  if (NoSavedGamesFound != 0) {
    NoSavedGamesFound = 0;
    GameSelectionState = 0;
    PrintScreenText("\n\nSorry, but there are no saved games available.");
    PressSpaceToContinue();
    return false;
  }
  // Leaving the chooser without a choice, or a save that would not load,
  // leads back to the menu.
  if (GameWasRestored == 0 && Game.Identity.name[0] == '\0') {
    GameSelectionState = 0;
    return false;
  }
  return true;
}

// Returns true when a character was made (or a save loaded instead). The
// game's start rewrites the configuration file: when that cannot be done,
// the player hears why before making a character that would be lost.
bool StartNewGame(int mode) {
  const std::string problem = ConfigurationFileWriteProblem();
  if (!problem.empty()) {
    ShowScreenNotice("New Game", problem + " Every game saves the configuration as it starts, so "
                                           "a new one can begin only once this is mended.");
    return false;
  }
  KeepSizeInUseForGame();
  InitializeGameOptions();
  Game.GameMode = mode;
  return RunCharacterCreation();
}

}  // namespace

void RunMainMenu(int entry) {
  ResetAllGameSetups();
  // Between games the size in use is the terminal's, as at start-up.
  SetSizeInUseFollowsTerminal(true);
  ClearScreen();
  // The end menu's way to the saved games: a game loaded, or the menu.
  if (entry == 2 && LoadFromMenu()) return;
  if (entry == 0 && !pending_character_name.empty()) {
    LoadPendingCharacter();
    return;
  }
  if (entry == 0 && IsConfigValueSet("Name") && LoadNamedInConfiguration()) return;

  for (;;) {
    SetSizeInUseFollowsTerminal(true);
    ClearScreen();
    SetCursorVisible(true);
    PrintScreenText("%s", kWelcomeText);
    RefreshScreen();
    char key = WaitForKeyIn("trlhaoqcfme");
    PutCharAndRefresh(key);
    SetCursorVisible(false);
    SetColoredText(false);
    NotifyGameEvent(kMainMenuChoiceEvent);
    switch (key) {
      case 't':
        if (StartNewGame(0)) return;
        break;
      case 'r':
        if (StartNewGame(1)) return;
        break;
      case 'l':
        if (LoadFromMenu()) return;
        break;
      case 'm':
        ShowManual();
        break;
      case 'h':
        ShowHighscores();
        break;
      case 'o':
        ShowPostcardQuest();
        break;
      case 'f':
        ShowReadme();
        break;
      case 'c':
        ShowCredits();
        break;
      case 'q':
        GameSelectionState = 2;
        return;
      default:  // 'a' and 'e' lead nowhere
        break;
    }
  }
}

void LoadGameByName() {
  AskCharacterName(1, 1);
  if (GameWasRestored == 0) GameSelectionState = 1;
}

bool LoadCharacterIfSaved() {
  // The chooser's pick is the very file the player chose; a name alone
  // (-l, the option Name) finds the character's save or its only copy.
  const std::string picked = TakeChosenSaveFile();
  if (Game.Identity.name[0] == '\0') return false;
  const std::string file = picked.empty() ? FindCharacterSaveFile() : picked;
  if (file.empty()) return false;
  GameWasRestored = 1;
  LoadSaveFolderGame(file);
  return GameWasRestored == 1;
}

std::string PendingCharacterSaveFile() {
  SanitizeCharacterName();
  return Game.Identity.name[0] != '\0' ? FindCharacterSaveFile() : std::string();
}

void SetCharacterName(const std::string& name) {
  std::memset(Game.Identity.name, 0, sizeof Game.Identity.name);
  std::memcpy(Game.Identity.name, name.data(), std::min(name.size(), sizeof Game.Identity.name - 1));
}

void SetPendingCharacterName(const std::string& name) {
  if (name.size() > kLongestTypedName) {
    AbortForExternalProblem("Names for characters must be limited to 254 characters.");
  }
  pending_character_name = name.substr(0, kKeptNameLength);
  SetCharacterName(pending_character_name);
}

const std::string& PendingCharacterName() { return pending_character_name; }

void SanitizeCharacterName() {
  std::string name = Game.Identity.name;
  for (char& c : name) {
    if (c == '.' || c == '%') c = ' ';
  }
  size_t first = name.find_first_not_of(' ');
  name = first == std::string::npos ? std::string() : name.substr(first);
  if (!name.empty()) name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
  while (!name.empty() && name.back() == ' ') name.pop_back();
  SetCharacterName(name);
}

void ResetGameFlowState() {
  GameSelectionState = 0;
  GameWasRestored = 0;
  pending_character_name.clear();
  ResetStoryExclusions();
}

void ResetTurnState() {
  Turn = TurnFlags{};
  ViewUpdateRequested = 0;
  WalkJustStarted = 0;
  LastAutoSaveTurn = 0;
  AutoSaveDue = 0;
  ManaFlowDisturbed = 0;
  ManaFlowWasDisturbed = 0;
  WasLevitating = 0;
  RepeatingCommand = 0;
  GameEventHintsSuppressed = 0;
  CompanionDisplacedThisStep = 0;
  DeathMessageShown = 0;
  ResumedGameTurn = 0;
  NewGameTurn = 0;
  LiquidTurnGuard = 0;
  NewGameStarted = 0;
  SessionResumed = 0;
}


int NotifyMoveStep(int position) { return position; }

}  // namespace varn

/*
 * Runs one game from its first or resumed turn to its ending. PlayGameSession places the PC of a
 * new game or readies a restored one, prepares screen, flags and start events, and then handles
 * events until the loop reports 1. GameInProgress is raised during the preparation and lowered
 * right after the loop, so it brackets the time in which a failure has a game to save. The ending
 * is resolved last, from the end state, the hit points and the corruptions, and leaves its bonus
 * in EndingScoreBonus.
 */
#include "session/game_session.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "character/age_clock.h"
#include "character/alignment.h"
#include "character/chaos_powers.h"
#include "character/player_character.h"
#include "character/skills.h"
#include "character/statistics.h"
#include "character/status_lines.h"
#include "commands/square_effects.h"
#include "core/configuration.h"
#include "core/failure.h"
#include "core/key_recorder.h"
#include "core/log.h"
#include "core/message_buffer.h"
#include "core/message_line.h"
#include "core/platform.h"
#include "core/terminal.h"
#include "core/text.h"
#include "core/windows.h"
#include "items/equipment.h"
#include "magic/spells.h"
#include "monsters/companions.h"
#include "monsters/monster_creation.h"
#include "monsters/monster_generation.h"
#include "monsters/special_monsters.h"
#include "records/challenge_game.h"
#include "records/ghosts.h"
#include "records/hints.h"
#include "state/command_ids.h"
#include "state/ending_description.h"
#include "state/game_events.h"
#include "state/game_modes.h"
#include "session/game_options.h"
#include "state/game_state.h"
#include "session/end_menu.h"
#include "session/interaction_events.h"
#include "session/main_menu.h"
#include "session/saved_games.h"
#include "session/startup.h"
#include "session/turn_loop.h"
#include "state/genders.h"
#include "world/level_arrival.h"
#include "world/level_grid.h"
#include "world/level_map.h"
#include "world/map_queries.h"
#include "world/special_dates.h"
#include "state/tile_codes.h"
#include "world/tiles.h"
#include "world/view.h"
#include "world/weather.h"

namespace varn {

int32_t SessionStartTurn = 0;
int32_t SessionStartLevitation = 0;
int32_t EndingScoreBonus = 0;

namespace {

constexpr int kFacingWest = 6;
constexpr int kHighestSessionGameMode = 7;

constexpr const char* kExplorationWelcome =
    "You have started VARN in exploration mode.\n\nIn this mode your character is granted a "
    "blessed wand of wishing for you to use. This allows you to explore tactics, items and "
    "monsters. On the other hand it can severely *SPOIL* your enjoyment of the game and thus we "
    "recommend to only use this mode if you do not care about being spoiled or want to learn "
    "intricate details.\n\nAdditionally you are not eligible for entering any highscore or "
    "collecting any achievements when playing in this mode.";
constexpr const char* kNetworkWelcome =
    "Welcome to playing VARN in network mode. The more of your friends are playing VARN at the "
    "same time, the easier the game will be (this reflects the fact of many heroes trying to "
    "fight Chaos at once). The less of your VARN-owning friends play VARN at the same time, the "
    "more difficult the game will become.\n\nThe network mode uses a separate highscore.\n\n"
    "Achievements are not available in this mode.";
constexpr const char* kCustomWelcome =
    "Welcome to playing VARN in a custom mode.\n\nAchievements are not available in this mode.";
constexpr const char* kStandardWelcome =
    "You have started VARN in standard mode.\n\nIn this mode your character will not be killed "
    "by starvation but just inhibited, you don't need to fiddle with talent selection and the "
    "random number generator will be somewhat favorable towards you.\n\nThis is the best mode "
    "to get accustomed to VARN. If you feel comfortable with it you later on can progress to "
    "the hard (roguelike) mode with its much tougher challenges. In hard mode achievements "
    "become available, too.";

constexpr const char* kEnergiesFreed = "The moment Ruzaz Zizozo dies huge energies are freed!";

void Say(const char* text) {
  PrintMessage("%s", text);
  EndMessageLine();
}

void SayYou(const char* text) {
  PrintYouMessage("%s", text);
  EndMessageLine();
}

// The first walkable square, column by column.
bool FindFirstWalkableSquare(int* x, int* y) {
  for (int column = 0; column < MapWidth; ++column) {
    for (int row = 0; row < MapRows(); ++row) {
      if (IsPassable(column, row)) {
        *x = column;
        *y = row;
        return true;
      }
    }
  }
  return false;
}

// Puts the PC on the start square; a level without one is a fatal error. The previous position
// becomes the start square if the old one lay within one step of it, diagonals included, and -1/-1
// otherwise: for a start at (10, 5), an old position of (9, 6) is near and (8, 5) is not. A
// challenge game takes -1/-1 in either case.
void PlaceNewGamePC() {
  int x = -1;
  int y = -1;
  if (!FindStartSquare(&x, &y)) {
    FatalError("The first level of level kind %d at %d/%d has no square to stand on.",
               CurrentLevelKind(), Game.CurrentLevelRow, Game.CurrentLevelColumn);
  }
  PCVitals& pc = Game.Vitals;
  const bool near = std::abs(pc.previousX - x) <= 1 && std::abs(pc.previousY - y) <= 1;
  pc.x = x;
  pc.y = y;
  if (IsChallengeGame() || !near) {
    pc.previousX = -1;
    pc.previousY = -1;
  } else {
    pc.previousX = x;
    pc.previousY = y;
  }
}

// Only a bard or farmer gets a companion, and only an ordinary level or a challenge is populated
// here. NewGameStarted is left for PrepareSession to pass on to the first turn.
void StartNewGame() {
  PlaceNewGamePC();
  Game.Vitals.facing = kFacingWest;
  const int profession = Game.Identity.classIndex;
  if (profession == kBard || profession == kFarmer) CreateStartingCompanion();
  if (CurrentLevelKind() == kLevelKindOrdinary || IsChallengeGame())
    PopulateLevel(GetDungeonLevel());
  RecordStatisticsHeader();
  NewGameStarted = 1;
}

// Notes the levitation state before the loop can change it. SessionResumed makes PrepareSession
// repeat the pit and web messages and is handed on to ResumedGameTurn.
void ResumeGame() {
  SessionResumed = 1;
  Game.Vitals.previousX = Game.Vitals.x;
  Game.Vitals.previousY = Game.Vitals.y;
  SessionStartLevitation = IsPCLevitating() ? 1 : 0;
  RecordStatisticsHeader();
}

// Chooses the text by game mode. The challenge shows its own explanation and redraws the game
// screen, so it leaves `text` null like the modes without a welcome. A mode outside 0 to 7 ends in
// a fatal error.
void ShowWelcome() {
  ClearWindow(WelcomeWindow);
  const char* text = nullptr;
  switch (Game.GameMode) {
    case kGameModeExploration:
      text = kExplorationWelcome;
      break;
    case kGameModeNetwork:
      text = kNetworkWelcome;
      break;
    case kGameModeChallenge:
      ShowChallengeExplanation(1);
      RedrawGameScreen();
      break;
    case kGameModeCustomized:
      text = kCustomWelcome;
      break;
    case kGameModeStandard:
      text = kStandardWelcome;
      break;
    default:
      if (Game.GameMode < 0 || Game.GameMode > kHighestSessionGameMode) {
        FatalError("Unsupported game mode detected: %d", Game.GameMode);
      }
      break;
  }
  // An empty window is not shown: the tutorial and the roguelike game start
  // without one.
  if (text == nullptr) return;
  AddWindowText(WelcomeWindow, text);
  ShowWindow(WelcomeWindow);
}

// Pit and web are tested separately, so a PC caught in both gets both messages. A PC that cannot
// see its own square gets only a vague hint of what holds it.
void DescribeTrappedPC() {
  const bool sees_self = PCCanSeeSquare(Game.Vitals.x, Game.Vitals.y);
  if (Game.StatusFlags.PCInPit != 0) {
    SayYou(sees_self ? "are in a pit." : "seem to be stuck in some deep hole.");
  }
  if (Game.StatusFlags.PCInWeb != 0) {
    SayYou(sees_self ? "are stuck in webs." : "are held by something sticky.");
  }
}

// Sets up a session in a fixed order: the view is updated before the map is drawn, and the map is
// drawn before the level feeling, the welcome and the arrival messages. The flags and counters for
// the first turn are settled towards the end, just before the loop.
void PrepareSession() {
  FirstSpellbookPending = 0;
  StoreMessageBufferMode(0);
  RememberGoldAndDebt();
  SetGamePlaying(1);
  ClearScreen();
  StatusRedrawFlags.all = 1;
  UpdateView();
  DrawMapAndRefresh();
  NotifyGameEvent(kLevelEnteredEvent);
  // From here a failure saves the game first: the next step rewrites the
  // configuration file, and a new character must outlive a file that
  // cannot be written.
  GameInProgress = 1;
  ApplyMessageBufferMode();
  ShowLevelFeeling();
  Game.LevelKeptTable[Game.CurrentLevelRow][Game.CurrentLevelColumn] =
      IsNeverKeptLevelKind(CurrentLevelKind()) ? 0 : 1;
  // The turn counter, not GameWasRestored, decides this, so a game saved before its first turn
  // passed shows the welcome again when resumed.
  if (Game.Vitals.turnCounter == 0) ShowWelcome();
  if (GameWasRestored == 0) {
    PrintYouMessage("have entered the Vuzirara Chain across a treacherous mountain pass.");
    ApplyRealDateEvents();
    OfferQuickHint(kQuestStatusCommand, "see your quests");
  }
  SortPCSkills();
  if (ConfigValueIs("Fast_More", "true")) SetMoreMode(1);
  if (CurrentLevelKind() == kLevelKindWilderness) DescribeWeatherOnArrival();
  if (Game.SaveTamperedFlag != 0) {
    PrintYouMessage("feel as if you have run out of luck!");
    CurseCarriedItems();
  }
  if (SessionResumed != 0) DescribeTrappedPC();
  // The first turn describes the PC's square in full.
  NewGameTurn = NewGameStarted;
  ResumedGameTurn = SessionResumed;
  StartTimer();
  SetKeyRecording(true);
  ComputeMonsterGenerationWeights();
  // Settles the mode anew from the option words: a roguelike game with changed options becomes
  // customized, and a customized one with the default options becomes roguelike. The other modes
  // stay as they are whatever their options. The comparison needs InitializeGameOptions to have
  // filled in the defaults.
  if (Game.GameMode == kGameModeRoguelike || Game.GameMode == kGameModeCustomized) {
    Game.GameMode = GameOptionsDiffer(Game.GameOptions) ? kGameModeCustomized : kGameModeRoguelike;
  }
  Game.PCActionTookTime = 0;
  ScheduleStartEvents();
  SessionStartTurn = Game.Vitals.turnCounter;
}

void BecomeChaosGod(bool with_weapon) {
  const char* suffix = Game.Identity.gender == kMale ? "" : "DeSs";
  SetEndingDescription(Format("transformed into the highest ChAoS gOd%s", suffix).c_str());
  AddGhostCreationBonus(-10000);
  Say(kEnergiesFreed);
  Say("These energies hit your body and transform you...");
  PrintYouMessage("become the next ChAoS gOd%s!", suffix);
  EndMessageLine();
  int32_t& alignment = Game.Misc.alignment;
  if (with_weapon) {
    Say("Your mighty weapon draws additional energy from the surrounding planes and strengthens "
        "you even further.");
    Say("Within instants you are a lot more powerful than Ruzaz Zizozo ever was!");
    EndingScoreBonus = 20000000;
    // The minimum only ever lowers the alignment: 3000 becomes -50000, while -60000 stays.
    alignment = std::min(alignment, -50000);
  } else {
    EndingScoreBonus = 5000000;
    alignment = std::min(alignment, -20000);
  }
  // The alignment has just changed, after ResolveEnding drew the status lines, so they are drawn
  // once more.
  StatusRedrawFlags.all = 1;
  DrawStatusLines();
}

// Leaves alignment, corruption and hit points alone; only the description, the ghost bonus and the
// score bonus are set.
void BecomeChaosServant() {
  SetEndingDescription("transformed into a miserable and wretched chaos servant");
  AddGhostCreationBonus(-10000);
  Say(kEnergiesFreed);
  Say("These energies hit your body and try to transform you...");
  Say("...and though you resist, you are not powerful enough to withstand that enormous "
      "onslaught of Chaos essence!");
  SayYou("end your existence as a miserable wretch on the planes of Chaos...");
  Say("...but with the knowledge that you saved your world!");
  EndingScoreBonus = 1000000;
}

// Both avatar endings share their messages and the clearing of corruption; they differ in the name
// of the power and in the bonus, which is four times as high for Balance.
void BecomeAvatar(bool of_balance) {
  SetEndingDescription(
      Format("transformed into an avatar of %s", of_balance ? "Balance" : "Order").c_str());
  AddGhostCreationBonus(-10000);
  Say(kEnergiesFreed);
  Say("These energies hit your body and try to transform you...");
  Say("...but your mighty weapon repulses them and turns them against themselves!");
  Say("The corrupting energies are turned into benevolent rays of cleaning nature and free your "
      "spirit and your body from all corruption!");
  Say("Then you are suddenly pulled back into your reality!");
  Game.Corruption.corruptionPoints = 0;
  Game.Corruption.corruptionMask = 0;
  EndingScoreBonus = of_balance ? 20000000 : 5000000;
}

// Turns the way the loop ended into messages, a description and a bonus. A total conversion is
// checked before the end state and overrides it: whatever ended the loop, the PC then counts as
// dead, with no ghost tried and no ending handler run.
void ResolveEnding() {
  // The loop can end with no hit points left but the state still at playing; without this step the
  // switch below would pass over that death, with no ghost tried and no move to the crypt.
  if (Game.Vitals.hitPoints <= 0 && Game.GameEndState == kEndStillPlaying) {
    Game.GameEndState = kEndDied;
  }
  ForceMoreNow();
  SetKeyRecording(false);
  StatusRedrawFlags.all = 1;
  DrawStatusLines();
  AccumulatePlayingTime(0);
  // Cleared first because an ordinary death sets no bonus, and one left from an earlier game in
  // the same run would otherwise stand.
  EndingScoreBonus = 0;
  if (HasCorruption(kTotalConversionCorruption)) {
    SetEndingDescription("was transformed into a chaos being");
    AddGhostCreationBonus(-10000);
    Game.Vitals.hitPoints = 0;
    Game.GameEndState = kEndDied;
    SayYou("are transformed into a creature of chaos leaving your previous existence behind.");
    if (Game.PCIsCrowned != 0 && GetPCAlignmentGroup() == kChaoticGroup) {
      EndingScoreBonus = 100000;
    }
  } else {
    switch (Game.GameEndState) {
      case kEndDied:
      case kEndDiedOfOldAge:
        // A death of old age tries no ghost, but both kinds of death go on to MoveGhostsToCrypt.
        if (Game.GameEndState == kEndDied && TryCreatePCGhost()) {
          Say("Your soul is condemned to eternal suffering by nether forces!");
        }
        MoveGhostsToCrypt();
        break;
      case kEndChaosGod:
      case kEndChaosGodWithWeapon:
        BecomeChaosGod(Game.GameEndState == kEndChaosGodWithWeapon);
        break;
      case kEndChaosServant:
      case kEndChaosServantToo:
        BecomeChaosServant();
        break;
      case kEndAvatarOfBalance:
      case kEndAvatarOfOrder:
        BecomeAvatar(Game.GameEndState == kEndAvatarOfBalance);
        break;
      default:
        break;
    }
  }
  // A saved challenge can go on later, so it is not marked. The test comes after both branches
  // because they can change the end state to died.
  if (IsChallengeGame() && Game.GameEndState != kEndSaved) MarkChallengeFinished();
  WriteQuickHintFile();
  SetCursorVisible(true);
}

}  // namespace

// Here -1 means "not found". A border square in column 0 also gives -1 after the step west, so the
// IsOnMap test sends both cases to the search for a walkable square. The outputs are written only
// when a square is found.
bool FindStartSquare(int* x, int* y) {
  int found_x = -1;
  int found_y = -1;
  if (IsChallengeGame()) {
    FindFeature(kFeatureStairsUp, &found_x, &found_y);
  } else {
    FindTile(kTileBorder, &found_x, &found_y);
    if (found_x >= 0) --found_x;
  }
  if (IsOnMap(found_x, found_y)) {
    *x = found_x;
    *y = found_y;
    return true;
  }
  if (!FindFirstWalkableSquare(x, y)) return false;
  LogWarning("Level kind %d at %d/%d has no start square; the PC starts at (%d, %d).",
             CurrentLevelKind(), Game.CurrentLevelRow, Game.CurrentLevelColumn, *x, *y);
  return true;
}

void PlayGameSession() {
  if (GameWasRestored == 0) {
    StartNewGame();
  } else {
    ResumeGame();
  }
  PrepareSession();
  // The body is empty because each call does the work of the loop; only a result of 1 ends it.
  while (ProcessNextEvent() != 1) {
  }
  // The game is over or saved: from here on (the ending's messages, the
  // summary, the end menu) a failure or a hang-up has nothing to save, and a
  // crash save would bring back a finished character. So would any copy
  // left of a finished one, which the next start or the end menu's load
  // would offer alive.
  GameInProgress = 0;
  if (IsGameFinished()) DeleteFinishedGameFiles();
  ResolveEnding();
}

}  // namespace varn

#include "session/startup.h"

#include <string>

#include "character/burden_hunger_speed.h"
#include "character/chaos_powers.h"
#include "character/info_tabs.h"
#include "character/mental_powers.h"
#include "character/player_character.h"
#include "character/statistics.h"
#include "character/status.h"
#include "character/status_upkeep.h"
#include "character/turn_upkeep.h"
#include "character/weapon_skills.h"
#include "commands/look_mode.h"
#include "commands/player_turn.h"
#include "core/colors.h"
#include "core/configuration.h"
#include "core/direction_prompt.h"
#include "core/directions.h"
#include "core/failure.h"
#include "core/folders.h"
#include "core/key_recorder.h"
#include "core/keymap.h"
#include "core/log.h"
#include "core/message_buffer.h"
#include "core/message_colors.h"
#include "core/message_line.h"
#include "core/pager.h"
#include "core/plain_output.h"
#include "core/platform.h"
#include "core/random.h"
#include "core/screen_text.h"
#include "core/settings_menus.h"
#include "core/terminal.h"
#include "core/text.h"
#include "core/windows.h"
#include "items/alchemy.h"
#include "items/equipment.h"
#include "items/equipment_screen.h"
#include "items/item_definition.h"
#include "items/item_list.h"
#include "magic/spells.h"
#include "monsters/boss_monsters.h"
#include "monsters/monster_creation.h"
#include "monsters/monster_inventory.h"
#include "monsters/monster_list.h"
#include "monsters/monster_memory.h"
#include "records/account.h"
#include "records/achievements.h"
#include "records/game_log.h"
#include "records/highscore_screens.h"
#include "records/highscores.h"
#include "records/hints.h"
#include "session/command_line.h"
#include "session/end_menu.h"
#include "session/game_end.h"
#include "session/game_extension_chunk.h"
#include "session/game_lock.h"
#include "state/game_events.h"
#include "state/game_modes.h"
#include "session/game_options.h"
#include "session/game_session.h"
#include "state/game_state.h"
#include "session/interaction_events.h"
#include "session/main_menu.h"
#include "session/save_checksum.h"
#include "session/saved_games.h"
#include "session/start_screens.h"
#include "session/temporary_levels.h"
#include "town/dialogue.h"
#include "town/item_reactions.h"
#include "town/magic_statues.h"
#include "town/religion.h"
#include "town/sacrifice.h"
#include "world/level_builder.h"
#include "world/level_grid.h"
#include "world/level_map.h"
#include "world/rooms.h"
#include "world/view.h"
#include "world/walk_tracking.h"

namespace varn {

int GameInProgress = 0;
int StartupInProgress = 1;

namespace {

struct ModuleStep {
  const char* progress_line;
  void (*run)();
};

// The module initialisations, in the order every later module relies on.
const ModuleStep kInitSteps[] = {
    {"Initializing interaction event infrastructure", InitializeInteractionEvents},
    {"Initializing game logging", InitGameLog},
    {"Initializing game options", InitializeGameOptions},
    {"Initializing save file handler", PurgeTemporaryLevelFiles},
    {"Initializing spell system", InitializeSpellSystem},
    {"Initializing mapper", InitMapper},
    {"Initializing monster list", InitMonsterModule},
    {"Initializing boss monster list", InitBossMonsterList},
    {"Initializing monster memory", InitMonsterMemory},
    {"Initializing inventory structure", InitializeEquipment},
    {"Initializing magical statues", InitializeMagicStatues},
    {"Initializing religion data", InitializeReligion},
    {"Initializing item list", InitializeItems},
    {"Initializing chaos powers", InitChaosPowers},
    {"Initializing weapon skills", InitWeaponSkills},
    {"Initializing monster inventories", InitMonsterInventories},
    {"Initializing hint system", InitHints},
    {"Initializing tracking system", InitTracking},
    {"Initializing statistics", InitStatistics},
};

void ShowProgress(int progress, const char* line) {
  if (progress == 1) ShowProgressLine(line);
}

bool HasPCName() { return Game.Identity.name[0] != '\0'; }

// The per-game state kept outside the game-state record: every game, new
// or loaded (the reload after a save as well), starts from what a fresh
// program holds, whatever the last game of this run left there.
void ResetModuleGameState() {
  ResetLcg();
  GameInProgress = 0;
  ResetGameFlowState();
  ResetTurnState();
  ResetLevelMap();
  ResetMonsterModule();
  ResetMessageLineState();
  ResetSpeechBubbleSkip();
  InitMentalPowerMarks();
  ResetSaveOperationFlags();
  // A load sets it again; a new game was never read from a file.
  LastChecksumCheckFailed = 0;
  ClearFatalCleanupSkip();
  ResetGameEnd();
  ForgetUnknownExtensionWords();
  // The hint box tells an interruption once it has drawn it, which a game
  // that ended on the interruption never did.
  ClearWalkInterruption();
  ResetAnnouncedHungerState();
  ResetShownBurdenLevel();
  ResetShownBleeding();
  ResetLastFavorLevel();
  ResetDistractionRolls();
}

std::string GameStateDump() {
  std::string dump;
  dump += Format("pcx: %d, pcy: %d, pcl: %d, pcr: %d, pcc: %d, pcms: %d\n", Game.Vitals.x,
                 Game.Vitals.y, Game.Vitals.level, Game.Identity.race, Game.Identity.classIndex,
                 Game.Misc.alignment);
  dump += Format("pcpc: %lld, pcpn: %lld, pcpl: %lld, pcmov: %d, pcmovl: %d\n",
                 static_cast<long long>(Game.Misc.GodFavor[0]),
                 static_cast<long long>(Game.Misc.GodFavor[1]),
                 static_cast<long long>(Game.Misc.GodFavor[2]), Game.Vitals.turnCounter,
                 Game.Vitals.turnCounterOnLevel);
  dump += Format("pcs: %lld, pcp: %lld, pcst: %d\n",
                 static_cast<long long>(Game.Corruption.corruptionPoints),
                 static_cast<long long>(Game.Corruption.corruptionMask), Game.Misc.nutrition);
  dump += LevelInfoDumpLines();
  dump += StairLinkDumpLines();
  return dump;
}

// A new character is played by one program at a time, as a loaded one is
// (the load took the lock already). A name taken meanwhile by another
// program leads back to the menu.
bool TakeLockOfNewGame() {
  std::string refusal;
  if (GameWasRestored != 0 || TakeGameLock(Game.Identity.name, &refusal)) return true;
  ShowScreenNotice("New Game", refusal);
  GameSelectionState = 1;
  return false;
}

void RunOuterLoop() {
  int menu_code = 0;
  while (LeaveProgramRequested == 0) {
    EndProgramIfTerminationRequested();
    RunMainMenu(menu_code);
    if (GameSelectionState == 0 && TakeLockOfNewGame()) {
      SortSpellsByName();
      if (!GameWasRestored) BuildLevel();
      PlayGameSession();
      if (GameSelectionState == 0 && LeaveProgramRequested == 0) FinishGame();
    }
    menu_code = ConcludeGame();
    ReleaseGameLock();
    SetGamePlaying(0);
    if (LeaveProgramRequested != 0 || ShouldPlayAgain(menu_code) == 0) break;
    RestartSubsystems(1);
  }
}

int SayGoodbye() {
  switch (GameSelectionState) {
    case 0:
      return 0;
    case 2:
      PrintPlain("Till next time, adventurer!\n\n");
      return 2;
    default:
      if (!HasPCName()) {
        PrintPlain("Sorry, you did not choose any game.\n\n");
        return 0;
      }
      PrintPlain("Sorry, but there is no saved game available for \"%s\".\n\n", Game.Identity.name);
      return GameSelectionState;
  }
}

}  // namespace

void PrepareProgram() {
  StartupInProgress = 1;
  RegisterGameHooks();
  CheckVersionScheme();
  EnsureDisplayMode(1);
  // The record begins the program at its start value, built in place (see
  // state/game_state.cpp), so only the rest of a game's state is reset
  // here: copying the start value over it would touch every page of its
  // five megabytes before the title screen.
  ResetModuleGameState();
  SetUserId(GetUserId());
}

void OpenSession() {
  SetUpUserFolders();
  OpenLogFile();
  CreateWindows();
  InitSettingsMenus();
  InitializeConfiguration();
  OpenScreen();
  CheckScreenSize();
  LoadMessageColors();
}

void InitializeModules() {
  ShowProgressLine("Initializing debug mode");
  InitializeDebugMode();
  InitSubsystems(1, 1);
  ShowProgressLine("Initializing chat texts");
  InitializeChatTexts();
  ShowProgressLine("Initializing process control");
  InitializeProcessControl();
  ShowProgressLine("Initializing the keymap");
  InitKeymap();
  StartupInProgress = 0;
  ShowProgressLine("Setting up achievements file");
  SetUpAchievements();
  RecoverSaveGames();
  ShowProgressLine("");
}

void ShowStartScreens() {
  SetColoredText(true);
  SetTextColor(6);
  ShowStartMenu();
  ShowAnnouncementScreen();
  SetColoredText(false);
  CheckVersionFile();
  NotifyGameEvent(kStartUpDoneEvent);
  ShowStoreAnnouncement();
}

void CloseSession() {
  ShutdownSubsystems(1);
  FinishAchievements();
  FreeHighscores();
  FreeKeymap();
  ShutdownProcessControl();
  ShutdownChatTexts();
  ClearAndRefreshScreen();
  FinishConfiguration();
  FreeColors();
  CloseScreen();
  FreeMessageColors();
  FreeAlchemy();
  CloseLogFile();
  CleanUpFolders();
  FreeWindows();
  ShutdownDebugMode();
}

void RegisterGameHooks() {
  FailureHooks hooks;
  hooks.game_in_progress = [] { return GameInProgress != 0; };
  hooks.save_operation_in_progress = SaveOperationInProgress;
  hooks.startup_in_progress = [] { return StartupInProgress != 0; };
  hooks.highscore_lock_held = HighscoreLockHeld;
  hooks.release_highscore_lock = UnlockHighscore;
  hooks.crash_save = [] { EmergencySaveGame(); };
  hooks.delete_temporary_level_files = DeleteTemporaryLevelFiles;
  hooks.game_state_dump = GameStateDump;
  SetFailureHooks(hooks);
  SetAccountIdQuery(GetAccountId);

  MessageLineHooks message_hooks;
  message_hooks.must_wait_for_more = [] { return Game.GameEndState != 0; };
  message_hooks.replaying_keys = IsKeyReplayActive;
  message_hooks.pause_key_recording = PauseKeyRecording;
  SetMessageLineHooks(message_hooks);

  RedrawHooks redraw_hooks;
  redraw_hooks.draw_game_screen = DrawGameScreen;
  redraw_hooks.is_screen_covered = IsFullScreenView;
  SetRedrawHooks(redraw_hooks);

  // While a game is played, a closed window gives the game's screen back
  // and windows keep clear of the PC.
  WindowHooks window_hooks;
  window_hooks.game_running = IsGamePlaying;
  window_hooks.pc_position = [](int* x, int* y) {
    *x = Game.Vitals.x;
    *y = Game.Vitals.y;
    return IsGamePlaying() && IsOnMap(*x, *y);
  };
  window_hooks.last_looked_position = GetLastLookedPosition;
  SetWindowHooks(window_hooks);

  // A pager opened from a tab of the character-information view keeps its
  // bar and answers its keys.
  PagerHooks pager_hooks;
  pager_hooks.is_tab_view_open = IsInfoTabViewOpen;
  pager_hooks.draw_tab_bar = [] {
    MoveCursor(0, 0);
    DrawInfoTabBar();
  };
  pager_hooks.tab_prompt_text = [](const std::string& separator) {
    const std::string hint = InfoTabPromptText(separator);
    return hint.empty() ? hint : " " + separator + " " + hint;
  };
  pager_hooks.tab_key_set = [] { return InfoTabKeySet(); };
  pager_hooks.tab_reaction_for_key = [](char key) { return InfoTabReactionForKey(key).kind; };
  pager_hooks.game_log_key = HighscoreViewLogKey;
  pager_hooks.game_log_hint = HighscoreViewLogHint;
  pager_hooks.view_game_log = ViewHighscoreEntryLog;
  SetPagerHooks(pager_hooks);

  // Game events teach the player of a tutorial game, and the key reader
  // counts the commands chosen for the quick hints.
  SetGameEventHook([](int id) {
    if (GameEventHintsSuppressed == 0) ReactToGameEventWithHint(id);
  });
  KeymapHooks keymap_hooks;
  keymap_hooks.count_command_use = CountQuickHintUse;
  // Display_Key_Code: the keys of a command read so far stand on the
  // message line until the command is complete.
  keymap_hooks.show_typed_keys = [](const std::string& sequence) {
    FlushMessageLine();
    MoveCursor(0, MessageLineRow());
    ClearToEndOfLine();
    PrintAtCursor("%s", sequence.c_str());
    RefreshScreen();
  };
  // A confused character cannot walk to a square: the go-to becomes one
  // step towards it.
  keymap_hooks.pc_is_confused = IsPCConfused;
  keymap_hooks.direction_towards = [](int x, int y) {
    return DirectionTowards(Game.Vitals.x, Game.Vitals.y, x, y);
  };
  SetKeymapHooks(keymap_hooks);

  DirectionPromptHooks direction_hooks;
  direction_hooks.pc_in_reversing_room = [] {
    return GetPCRoomFeature() == kRoomFeatureReversedPerception;
  };
  direction_hooks.set_pc_facing = SetPCFacing;
  SetDirectionPromptHooks(direction_hooks);

  // Screenshots, in their own file and in the logs, go into the game log.
  SetGameLogLineHook(AddGameLogLine);
}

void ResetGameState() {
  ResetGameRecord();
  ResetModuleGameState();
}

void InitSubsystems(int progress, int full) {
  if (full == 1) {
    ShowProgress(progress, "Initializing message buffer");
    InitMessageBuffer();
  }
  for (const ModuleStep& step : kInitSteps) {
    ShowProgress(progress, step.progress_line);
    step.run();
  }
  if (full == 1) InitKeyRecorder();
}

void ShutdownSubsystems(int full) {
  FreeWeaponSkills();
  FreeBossMonsterList();
  FreeMonsterModule();
  FreeMonsterMemory();
  FreeMonsterInventories();
  FreeItemMap();
  FreeLevelMap();
  FinishSpellSystem();
  if (full == 1) FreeMessageBuffer();
  DeleteTemporaryLevelFiles();
  FinishReligion();
  FreeMagicStatues();
  ShutdownChaosPowers();
  FreeGameLog();
  FreeInteractionEvents();
  FreeEquipment();
  FreeHints();
  FreeTracking();
  ShutdownStatistics();
}

void RestartSubsystems(int full) {
  ShutdownSubsystems(full);
  ResetGameState();
  InitSubsystems(0, full);
}

int ShouldPlayAgain(int menu_code) {
  if (menu_code == 3) return 0;
  if (menu_code == 1 || menu_code == 2) return 1;
  bool ends_after_save = ConfigIsTrue("Exit_After_Save") || IsConfigValueSet("Name");
  if (ends_after_save && Game.GameEndState == 4) return 0;
  return GameSelectionState == 2 ? 0 : 1;
}

void CheckScreenSize() {
  SeedRandomGenerator();
  MapHeight = GetScreenHeight();
  MapWidth = GetScreenWidth();
  InstallSignalHandlers();
  if (!IsScreenSizeSufficient(MapHeight, MapWidth)) {
    AbortForExternalProblem("%s", kScreenTooSmallMessage);
  }
  CheckBitOperations();
  InitColorPairs();
}

int RunProgram(int argument_count, const char* const* arguments) {
  PrepareProgram();
  if (ParseCommandLine(argument_count, arguments) == 0) return 0;
  OpenSession();
  ShowTitleScreen();
  InitializeModules();
  ShowStartScreens();
  RunOuterLoop();
  CloseSession();
  return SayGoodbye();
}

}  // namespace varn

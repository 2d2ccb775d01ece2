// The table from a command id to the code that carries it out: one row a
// command, with its id, its code and what the dispatcher does afterwards.
// The dispatcher guards a few commands itself, runs the tiny ones inline and
// decides for the information commands that they take no time.
#include <iterator>
#include <string>

#include "character/age_clock.h"
#include "character/alignment.h"
#include "character/chaos_powers.h"
#include "character/info_tabs.h"
#include "character/mental_powers.h"
#include "character/skill_use.h"
#include "character/skills.h"
#include "character/squares_light.h"
#include "character/status.h"
#include "character/status_lines.h"
#include "character/talents.h"
#include "character/weapon_skills.h"
#include "commands/companion_orders.h"
#include "commands/doors.h"
#include "commands/firing.h"
#include "commands/information_commands.h"
#include "commands/kick_search.h"
#include "commands/look_mode.h"
#include "commands/movement.h"
#include "commands/operate_feature.h"
#include "commands/pick_drop_menu.h"
#include "commands/pick_up.h"
#include "commands/player_turn.h"
#include "commands/saving_commands.h"
#include "commands/stairs.h"
#include "commands/surroundings.h"
#include "commands/useful_actions.h"
#include "commands/useful_commands.h"
#include "commands/walking.h"
#include "commands/wilderness_locations.h"
#include "core/configuration.h"
#include "core/key_recorder.h"
#include "core/keymap.h"
#include "core/manual.h"
#include "core/message_buffer.h"
#include "core/message_line.h"
#include "core/option_screens.h"
#include "core/terminal.h"
#include "core/text.h"
#include "core/version.h"
#include "core/windows.h"
#include "items/alchemy.h"
#include "items/dipping.h"
#include "items/equipment.h"
#include "items/item_filters.h"
#include "items/item_menus.h"
#include "items/use_item.h"
#include "magic/drinking.h"
#include "magic/casting.h"
#include "magic/eating.h"
#include "magic/reading.h"
#include "magic/zapping.h"
#include "monsters/attack_statistics.h"
#include "monsters/companions.h"
#include "monsters/kill_credit.h"
#include "monsters/swap_places.h"
#include "records/challenge_game.h"
#include "records/hints.h"
#include "records/game_log.h"
#include "records/ghosts.h"
#include "state/ending_description.h"
#include "state/game_modes.h"
#include "state/command_ids.h"
#include "state/game_state.h"
#include "state/skill_ids.h"
#include "state/turn_flags.h"
#include "town/dialogue.h"
#include "town/prayer.h"
#include "town/religion.h"
#include "town/sacrifice.h"
#include "world/level_grid.h"
#include "state/tile_codes.h"
#include "world/view.h"
#include "world/walk_tracking.h"
#include "world/weather.h"

namespace varn {

namespace {

// Quit stores this in Game.GameEndState once the player has confirmed. The handler then returns
// like any other, so quitting is a state left behind and not a jump out of the dispatcher.
constexpr int kGameEndQuit = 3;

// What the dispatcher does once a command's code has run.
enum class After {
  // Needed wherever the handler itself knows whether time passed: Quit clears
  // Game.PCActionTookTime when the player declines, and the dispatcher must not touch the flag
  // afterwards.
  kAsDone,    // as the code left it: the turn passes unless the code undid it
  // Applied after the handler has returned, so it overrides whatever the handler left in
  // Game.PCActionTookTime.
  kNoTime,    // the command takes no time
  // Sets only ViewUpdateRequested; whether the turn passes is still up to the handler, as with
  // kAsDone.
  kNewView,   // the next turn recomputes the view
};

// One run of a command. A handler may replace the id (and set `redispatch`
// when the new command is to run at once) or decide `after` itself.
struct CommandCall {
  // Points at the caller's own variable, not at a copy: an id written here is what DispatchCommand
  // compares with kRepeatCommand and what its caller finds afterwards.
  CommandId* command;
  // Starts as the value in the command's row. A handler with a branch that should cost nothing
  // overwrites it for this one run; the row itself is constant.
  After after;
  // Stays 0 unless the handler stores the result of GoToWalkCommand or UsefulActionsCommand here;
  // DispatchCommand returns it unchanged.
  int redispatch = 0;
};

// The handler is a plain function pointer, so a lambda in the table can't capture anything:
// whatever it needs must come through the CommandCall or from global state.
struct CommandRow {
  CommandId id;
  void (*run)(CommandCall& call);
  After after;
};

// Three bands by skill value: 0 is illiterate, 1 to 79 somewhat literate, 80 and up literate. So
// 79 still gives the middle text and 80 the last one.
void CheckLiteracy() {
  const int literacy = GetPCSkill(kSkillLiteracy);
  const char* text = literacy == 0    ? "You are illiterate."
                     : literacy < 80 ? "You are somewhat literate."
                                      : "You are literate.";
  ShowInfoBox("Check literacy", "%s", text);
}

// Corruption points can be above 0 while the corruption level is still 0. The message then reads
// "not yet that corrupted", which tells the player that some corruption is there; with no points
// it reads "not yet corrupted".
void ReportNotCorrupted() {
  PrintYouMessage("are not yet %scorrupted.", GetCorruptionPoints() > 0 ? "that " : "");
}

// Only a confirmed quit changes the ending. A refusal costs no time and replaces the id with
// kNoCommand, so whoever called the dispatcher no longer finds a quit command in its variable.
void Quit(CommandId* command) {
  if (AskReally("quit the game", 0)) {
    SetEndingDescription("quit prematurely");
    AddGhostCreationBonus(-10000);
    Game.GameEndState = kGameEndQuit;
  } else {
    Game.PCActionTookTime = 0;
    *command = kNoCommand;
  }
}

// Runs no command itself. It switches the recording buffer and turns on key replay, so that the
// recorded keys bring the command back, and it takes no time of its own. A stunned character gets
// only the message: buffer, walk data and RepeatingCommand stay as they were.
void Repeat() {
  if (IsPCStunned()) {
    PrintMessage("Not while stunned.");
  } else {
    SwitchRecordingBuffer();
    // Asked after the switch on purpose, since the answer has to hold for the buffer that would be
    // replayed.
    if (HasRecordedKeys()) {
      SetKeyReplay(true);
    } else {
      PrintMessage("No keys recorded.");
    }
    // The previous walk's command, target square and target serial are restored together; a mix of
    // old and new values would send the walk to the wrong target. This happens even when no keys
    // were recorded.
    PCWalk().WalkCommand = PCWalk().PreviousWalkCommand;
    PCWalk().WalkTargetX = PCWalk().PreviousWalkTargetX;
    PCWalk().WalkTargetY = PCWalk().PreviousWalkTargetY;
    PCWalk().WalkTargetSerial = PCWalk().PreviousWalkTargetSerial;
    // Survives the end of the dispatch only because DispatchCommand spares the flag when the id is
    // kRepeatCommand; every other id clears it.
    RepeatingCommand = 1;
  }
  Game.PCActionTookTime = 0;
}

// Shared by the eight walking directions, the extended wait and the continuous search. The id is
// the only thing that tells them apart, so the pointer to it is passed on.
void StartWalk(CommandCall& call) { StartDirectionalWalk(call.command); }
// Shared by the go-to, explore and attack-closest rows. The result of GoToWalkCommand becomes the
// redispatch value, which lets it put another id in the command and have that one run at once.
void GoTo(CommandCall& call) { call.redispatch = GoToWalkCommand(call.command); }
// The tactic is the distance of the id from kFirstTacticCommand: the id three above it selects
// tactic 3. The tactic ids must therefore stay consecutive and in the order of the tactics.
void SetTactic(CommandCall& call) { SetPCTactic(*call.command - kFirstTacticCommand, 0); }

// Silent unless the configuration asks for the message. Either way RunCommand answers kNoTime, so
// a mistyped key never costs a turn.
void ReportUnknownCommand() {
  if (ConfigIsTrue("Show_Unknown_Commands")) {
    PrintMessage("Unknown command '%s', press ? for help.",
                 KeyNotationText(TypedSequence()).c_str());
  }
}

using Call = CommandCall&;

// One row for every id from 0 to kKeymapCommandCount - 1, in id order, then
// the pause menu; every other id is an unknown command.
constexpr CommandRow kCommandRows[] = {
    {kDropCategoryCommand, [](Call) { PickDropCommand(kDropCategoryMode); }, After::kAsDone},
    {kUseFromBackpackCommand, [](Call) { UseItemCommand(0, -1, kFilterUsable); }, After::kAsDone},
    {kCheckLiteracyCommand, [](Call) { CheckLiteracy(); }, After::kNoTime},
    {kShowRecipesCommand, [](Call) { ShowKnownRecipes(); }, After::kNoTime},
    {kDisplayIdentifiedItemsCommand, [](Call) { ShowIdentifiedItems(); }, After::kNoTime},
    // The view decides itself whether time passed: an item changed on its
    // Inventory tab costs the turn it always does.
    {kChaosPowersCommand,
     [](Call call) {
       if (CorruptionLevel() > 0) {
         ShowCharacterInfoTabs(kCorruptionInfoTab);
       } else {
         ReportNotCorrupted();
         // The row says kAsDone for the sake of the view; without this override the mere message
         // would let a turn pass.
         call.after = After::kNoTime;
       }
     },
     After::kAsDone},
    {kPrayCommand,
     [](Call call) {
       // Under the atheist rule the prayer is turned down before PrayCommand runs. Setting kNoTime
       // also replaces the row's kNewView, so neither time nor a view update follows.
       if (IsChallengeGame() && HasChallengeRule(kChallengeAtheistRule)) {
         PrintYouMessage("do not believe in gods.");
         call.after = After::kNoTime;
       } else {
         PrayCommand();
       }
     },
     After::kNewView},
    {kTalkCommand, [](Call) { TalkCommand(); }, After::kAsDone},
    {kBackgroundCommand, [](Call) { ShowCharacterInfoTabs(kHistoryInfoTab); }, After::kAsDone},
    {kWeaponStatisticsCommand, [](Call) { ShowWeaponStatistics(); }, After::kNoTime},
    {kNameMonsterCommand, [](Call) { NameMonsterCommand(); }, After::kNoTime},
    {kDropCommand, [](Call) { PickDropCommand(kDropMode); }, After::kAsDone},
    {kCleanEarsCommand, [](Call) { CleanEarsCommand(); }, After::kAsDone},
    {kWipeFaceCommand, [](Call) { WipeFaceCommand(); }, After::kNewView},
    {kUseToolCommand, [](Call) { UseItemCommand(1, kToolPart, kFilterUsable); }, After::kNewView},
    {kUseItemCommand, [](Call) { UseItemCommand(1, -1, kFilterUsable); }, After::kAsDone},
    {kShootCommand, [](Call) { FireCommand(); }, After::kNewView},
    {kHandleCommand, [](Call) { OperateFeature(); }, After::kNewView},
    {kSpecialAbilityCommand, [](Call) { UseSpecialAbility(); }, After::kAsDone},
    {kQuestStatusCommand, [](Call) { ShowCharacterInfoTabs(kQuestsInfoTab); }, After::kAsDone},
    {kEatCommand, [](Call) { EatCommand(); }, After::kAsDone},
    {kZapCommand, [](Call) { ZapCommand(); }, After::kNewView},
    {kCastSpellCommand, [](Call) { CastSpellCommand(); }, After::kNewView},
    {kReadCommand, [](Call) { ReadItemCommand(); }, After::kNewView},
    {kWealthCommand, [](Call) { WealthCommand(); }, After::kAsDone},
    {kDrinkCommand, [](Call) { DrinkCommand(); }, After::kAsDone},
    {kDescendCommand, [](Call) { DescendCommand(); }, After::kNoTime},
    {kAscendCommand,
     [](Call) {
       // The same key leaves an encounter level through LeaveJungleCommand and any other level
       // through AscendCommand. In both cases the row clears the time flag afterwards, whatever
       // the called code did to it.
       if (CurrentLevelKind() == kLevelKindEncounter) {
         LeaveJungleCommand();
       } else {
         AscendCommand();
       }
     },
     After::kNoTime},
    {kPickUpCommand, [](Call) { PickDropCommand(kPickUpMode); }, After::kAsDone},
    {kRequiredExperienceCommand, [](Call) { ShowRequiredExperience(); }, After::kNoTime},
    {kHighlightModeCommand,
     [](Call) {
       ToggleHighlightMode();
       // Toggling only changes the mode; the redraw makes it visible without waiting for the next
       // turn.
       RedrawGameScreen();
     },
     After::kNoTime},
    {kApplySkillCommand, [](Call) { UseSkillCommand(); }, After::kAsDone},
    {kShowSkillsCommand, [](Call) { ShowCharacterInfoTabs(kSkillsInfoTab); }, After::kAsDone},
    {kStuffBackpackCommand, [](Call) { ShowCharacterInfoTabs(kBackpackInfoTab); }, After::kAsDone},
    {kInventoryCommand, [](Call) { ShowCharacterInfoTabs(kEquipmentInfoTab); }, After::kAsDone},
    {kVersionCommand,
     [](Call) {
       // VARN_VERSION has to be a string literal, because it is joined to its neighbours at
       // compile time. The joined text is passed as an argument to %s, so a percent sign in it
       // would be printed as it is.
       ShowInfoBox("Current version", "Halvane %s", "(version " VARN_VERSION ", release 101)");
     },
     After::kNoTime},
    {kTacticCommand, [](Call) { ChangeTacticCommand(); }, After::kNoTime},
    {kMessageBufferCommand, [](Call) { ShowMessageBuffer(); }, After::kNoTime},
    {kConfigurationCommand,
     [](Call) {
       OptionsMenu("");
       // Comes after the menu has closed, so that the game screen is drawn with the options as the
       // player left them.
       RedrawGameScreen();
     },
     After::kNoTime},
    {kDipCommand, [](Call) { DipCommand(); }, After::kAsDone},
    {kMoveSouthwestCommand, [](Call) { MovePCSouthWest(); }, After::kAsDone},
    {kMoveSouthCommand, [](Call) { MovePCSouth(); }, After::kAsDone},
    {kMoveSoutheastCommand, [](Call) { MovePCSouthEast(); }, After::kAsDone},
    {kMoveWestCommand, [](Call) { MovePCWest(); }, After::kAsDone},
    {kMoveEastCommand, [](Call) { MovePCEast(); }, After::kAsDone},
    {kMoveNorthwestCommand, [](Call) { MovePCNorthWest(); }, After::kAsDone},
    {kMoveNorthCommand, [](Call) { MovePCNorth(); }, After::kAsDone},
    {kMoveNortheastCommand, [](Call) { MovePCNorthEast(); }, After::kAsDone},
    {kOpenDoorCommand, [](Call) { OpenDoorCommand(); }, After::kNewView},
    {kSacrificeCommand, [](Call) { SacrificeCommand(); }, After::kNewView},
    {kCloseDoorCommand, [](Call) { CloseDoorCommand(); }, After::kNewView},
    {kOnlineHelpCommand, [](Call) { KeyboardControlsCommand(); }, After::kNoTime},
    {kQuitCommand, [](Call call) { Quit(call.command); }, After::kAsDone},
    {kSaveCommand, [](Call) { SaveGameCommand(); }, After::kAsDone},
    {kWaitCommand, [](Call) { WaitCommand(); }, After::kAsDone},
    {kSearchCommand, [](Call) { SearchCommand(0); }, After::kAsDone},
    {kKickCommand, [](Call) { KickCommand(); }, After::kAsDone},
    {kWalkSouthwestCommand, StartWalk, After::kAsDone},
    {kWalkSouthCommand, StartWalk, After::kAsDone},
    {kWalkSoutheastCommand, StartWalk, After::kAsDone},
    {kWalkWestCommand, StartWalk, After::kAsDone},
    {kExtendedWaitCommand, StartWalk, After::kAsDone},
    {kWalkEastCommand, StartWalk, After::kAsDone},
    {kWalkNorthwestCommand, StartWalk, After::kAsDone},
    {kWalkNorthCommand, StartWalk, After::kAsDone},
    {kWalkNortheastCommand, StartWalk, After::kAsDone},
    {kDropPreselectedCommand, [](Call) { PickDropCommand(kDropSetMode); }, After::kAsDone},
    {kPickUpComfortablyCommand, [](Call) { PickDropCommand(kPickUpComfortablyMode); },
     After::kAsDone},
    {kKickStatisticsCommand, [](Call) { ShowKickStatistics(); }, After::kNoTime},
    {kActivateTrapCommand, [](Call) { ActivateTrapCommand(); }, After::kAsDone},
    {kMoreKeyCommand, [](Call) { SwitchMoreKeyCommand(); }, After::kNoTime},
    {kAutoPickupCommand, [](Call) { ToggleAutoPickupCommand(); }, After::kNoTime},
    {kElapsedTimeCommand, [](Call) { ShowElapsedGameTime(); }, After::kNoTime},
    {kCompanionsCommand,
     [](Call) {
       if (HasCompanions()) {
         ShowCompanions();
       } else {
         PrintMessage("There are no companions accompanying you.");
       }
     },
     After::kNoTime},
    {kMissileStatisticsCommand, [](Call) { ShowMissileStatistics(); }, After::kNoTime},
    {kClassPowerCommand, [](Call) { ShowCharacterInfoTabs(kClassPowersInfoTab); }, After::kAsDone},
    {kBurdenLevelsCommand, [](Call) { ShowBurdenLevels(); }, After::kNoTime},
    {kContinuousSearchCommand, StartWalk, After::kAsDone},
    {kLookCommand, [](Call) { LookCommand(); }, After::kNoTime},
    {kWeaponSkillsCommand, [](Call) { ShowCharacterInfoTabs(kWeaponSkillsInfoTab); },
     After::kAsDone},
    {kDeityNameCommand,
     [](Call) {
       // The string returned by PCDeityName is a temporary that lives until the end of this full
       // statement, long enough for the call. Keeping the c_str() pointer in a variable first
       // would leave it dangling.
       ShowInfoBox("Your beliefs", "The name of your deity is %s.", PCDeityName().c_str());
     },
     After::kNoTime},
    // The logs name the playing time, which is otherwise added up only
    // when the game is saved.
    {kShortLogCommand,
     [](Call) {
       // Must come before the log command; the other way round the log would name the total from
       // the last time it was added up.
       AccumulatePlayingTime(1);
       ShortLogCommand();
     },
     After::kNoTime},
    {kVerboseLogCommand,
     [](Call) {
       AccumulatePlayingTime(1);
       VerboseLogCommand();
     },
     After::kNoTime},
    {kScreenshotCommand, [](Call) { ScreenshotCommand(); }, After::kNoTime},
    {kKilledMonstersCommand, [](Call) { ShowKilledMonsters(); }, After::kNoTime},
    {kGiveItemCommand, [](Call) { GiveItemCommand(); }, After::kAsDone},
    {kSwapPlacesCommand, [](Call) { SwapPositionCommand(nullptr); }, After::kAsDone},
    {kCharacterInformationCommand, [](Call) { ShowCharacterInfoTabs(kCharacterSheetInfoTab); },
     After::kAsDone},
    {kWeatherCommand, [](Call) { DescribeWeather(0); }, After::kNoTime},
    {kIssueOrderCommand, [](Call) { IssueOrder(); }, After::kAsDone},
    {kLockDoorCommand, [](Call) { LockDoorCommand(); }, After::kNoTime},
    {kMonsterMemoryCommand, [](Call) { RecallMonsterMemoryCommand(); }, After::kNoTime},
    {kSwitchDisplayCommand,
     [](Call) {
       SwitchDynamicDisplayCommand();
       // The switch changes how the status is shown, so all of it is marked for redrawing and not
       // just the parts whose values changed.
       StatusRedrawFlags.all = 1;
     },
     After::kNoTime},
    {kMindcraftCommand,
     [](Call call) {
       // The class is tested here, before any power is offered. Other classes get a message, and
       // kNoTime replaces the row's kNewView, so the mistake costs neither a turn nor a view
       // update.
       if (Game.Identity.classIndex == kMindcrafter) {
         UseMentalPower();
       } else {
         PrintYouMessage("must be a mindcrafter to do so.");
         call.after = After::kNoTime;
       }
     },
     After::kNewView},
    {kBerserkerTacticCommand, SetTactic, After::kNoTime},
    {kVeryAggressiveTacticCommand, SetTactic, After::kNoTime},
    {kAggressiveTacticCommand, SetTactic, After::kNoTime},
    {kNormalTacticCommand, SetTactic, After::kNoTime},
    {kDefensiveTacticCommand, SetTactic, After::kNoTime},
    {kVeryDefensiveTacticCommand, SetTactic, After::kNoTime},
    {kCowardTacticCommand, SetTactic, After::kNoTime},
    {kLevelMapCommand, [](Call) { ShowWholeMap(); }, After::kNoTime},
    {kTalentsCommand, [](Call) { ShowCharacterInfoTabs(kTalentsInfoTab); }, After::kAsDone},
    {kAvailableTalentsCommand,
     [](Call) {
       ShowAvailableTalents();
       RedrawGameScreen();
     },
     After::kNoTime},
    {kRepeatCommand, [](Call) { Repeat(); }, After::kNoTime},
    {kPreviousHintsCommand, [](Call) { ShowPreviousHints(); }, After::kNoTime},
    {kGoToPositionCommand, GoTo, After::kAsDone},
    {kExploreCommand, GoTo, After::kAsDone},
    {kGoUpCommand, GoTo, After::kAsDone},
    {kGoDownCommand, GoTo, After::kAsDone},
    {kGoToItemsCommand, GoTo, After::kAsDone},
    {kAttackClosestMonsterCommand, GoTo, After::kAsDone},
    {kGoToAltarCommand, GoTo, After::kAsDone},
    {kGoToForgeCommand, GoTo, After::kAsDone},
    {kPCDataCommand, [](Call) { ShowCharacterInfoTabs(kCharacterSheetInfoTab); }, After::kAsDone},
    {kViewChallengeCommand,
     [](Call) {
       // Outside a challenge game there is nothing to explain, so only a message appears and the
       // screen needs no redraw.
       if (IsChallengeGame()) {
         ShowChallengeExplanation(1);
         RedrawGameScreen();
       } else {
         PrintMessage(
             "[You only can use this command when you actually are playing a challenge game.]");
       }
     },
     After::kNoTime},
    {kActReasonablyCommand, [](Call call) { call.redispatch = UsefulActionsCommand(call.command); },
     After::kAsDone},
    {kLearnedSpellsCommand, [](Call) { ShowCharacterInfoTabs(kSpellsInfoTab); }, After::kNewView},
    {kAutoSaveIntervalCommand, [](Call) { SetAutoSaveIntervalCommand(); }, After::kNoTime},
    {kPauseMenuCommand, [](Call) { PauseMenu(); }, After::kNoTime},
};

// Evaluated by the compiler. FindCommandRow uses the id as an index, so each row must sit at the
// position of its id: with rows 3 and 4 swapped, the loop fails at id 3. It stops before the pause
// menu's row, which must stay last.
constexpr bool RowsFollowTheIds() {
  for (CommandId id = 0; id < kKeymapCommandCount; ++id) {
    if (kCommandRows[id].id != id) return false;
  }
  // One more than the keymap commands, for the pause menu. Without this test a surplus row at the
  // end would go unnoticed, since the loop never looks there.
  return std::size(kCommandRows) == static_cast<size_t>(kKeymapCommandCount) + 1;
}
// A new keymap command needs its row at the matching place in the table in the same change, or the
// build stops here.
static_assert(RowsFollowTheIds(), "one row for every command, in the order of the ids");

// Looks the row up by index, without a search, which is sound only because of the assertion above.
// Negative ids and ids past the table give null, so the range test has to come before the
// indexing.
const CommandRow* FindCommandRow(CommandId id) {
  if (id >= 0 && id < kKeymapCommandCount) return &kCommandRows[id];
  // The pause menu has no place among the keymap ids, so its id is matched by hand and led to the
  // row right behind theirs.
  if (id == kPauseMenuCommand) return &kCommandRows[kKeymapCommandCount];
  return nullptr;
}

// Runs the command's own code; returns what the dispatcher does afterwards.
After RunCommand(CommandId* command, int* redispatch) {
  // Looked up once, before the handler runs. A handler may overwrite *command, but the row, and
  // with it the default for what follows, stays that of the command first given.
  const CommandRow* row = FindCommandRow(*command);
  if (row == nullptr) {
    ReportUnknownCommand();
    // The redispatch value is left alone here and keeps the 0 that DispatchCommand gave it, so an
    // unknown command is never run again.
    return After::kNoTime;
  }
  CommandCall call{command, row->after};
  row->run(call);
  *redispatch = call.redispatch;
  // Taken from the call and not from the row, or the overrides made by handlers such as those for
  // praying and mindcraft would be lost.
  return call.after;
}

}  // namespace

// Runs one command and applies its After value. It doesn't loop: with a result other than 0,
// *command holds the id to run next, and it is up to the caller to dispatch it.
int DispatchCommand(CommandId* command) {
  int redispatch = 0;
  switch (RunCommand(command, &redispatch)) {
    // The flag is only ever cleared here. That a turn passes at all must have been settled before
    // or by the handler.
    case After::kNoTime: Game.PCActionTookTime = 0; break;
    case After::kNewView: ViewUpdateRequested = 1; break;
    case After::kAsDone: break;
  }
  // Reads the id after the handler has run, so a replaced id counts. A declined quit, now
  // kNoCommand, ends a repetition as any ordinary command does.
  if (*command != kRepeatCommand) RepeatingCommand = 0;
  return redispatch;
}

}  // namespace varn

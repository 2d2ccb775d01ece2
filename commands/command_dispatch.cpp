// The one switch from a command id to the code that carries it out. The
// dispatcher guards a few commands itself, runs the tiny ones inline and
// decides for the information commands that they take no time.
#include <string>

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
#include "state/game_state.h"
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

constexpr int kLiteracySkill = 26;
constexpr int kNoGodsRule = 32;
constexpr int kGameEndQuit = 3;

// After the handler: nothing, the command takes no time, or the next turn
// recomputes the view.
enum class After { kNothing, kFree, kView };

void CheckLiteracy() {
  const int literacy = GetPCSkill(kLiteracySkill);
  const char* text = literacy == 0    ? "You are illiterate."
                     : literacy < 80 ? "You are somewhat literate."
                                      : "You are literate.";
  ShowInfoBox("Check literacy", "%s", text);
}

void ReportNotCorrupted() {
  PrintYouMessage("are not yet %scorrupted.", GetCorruptionPoints() > 0 ? "that " : "");
}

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

void Repeat() {
  if (IsPCStunned()) {
    PrintMessage("Not while stunned.");
  } else {
    SwitchRecordingBuffer();
    if (HasRecordedKeys()) {
      SetKeyReplay(true);
    } else {
      PrintMessage("No keys recorded.");
    }
    PCWalk().WalkCommand = PCWalk().PreviousWalkCommand;
    PCWalk().WalkTargetX = PCWalk().PreviousWalkTargetX;
    PCWalk().WalkTargetY = PCWalk().PreviousWalkTargetY;
    PCWalk().WalkTargetSerial = PCWalk().PreviousWalkTargetSerial;
    RepeatingCommand = 1;
  }
  Game.PCActionTookTime = 0;
}

void ReportUnknownCommand() {
  if (ConfigIsTrue("Show_Unknown_Commands")) {
    PrintMessage("Unknown command '%s', press ? for help.",
                 KeyNotationText(TypedSequence()).c_str());
  }
}

// Runs the command's own code; returns what the dispatcher does afterwards.
// `redispatch` becomes 1 when *command was replaced by a command to run at once.
After RunCommand(CommandId* command, int* redispatch) {
  switch (*command) {
    case 0: PickDropCommand(kDropCategoryMode); return After::kNothing;
    case 1: UseItemCommand(0, -1, kFilterUsable); return After::kNothing;
    case 2: CheckLiteracy(); return After::kFree;
    case 3: ShowKnownRecipes(); return After::kFree;
    case 4: ShowIdentifiedItems(); return After::kFree;
    // The view decides itself whether time passed: an item changed on its
    // Inventory tab costs the turn it always does.
    case 5:
      if (CorruptionLevel() > 0) {
        ShowCharacterInfoTabs(kCorruptionInfoTab);
        return After::kNothing;
      }
      ReportNotCorrupted();
      return After::kFree;
    case 8: ShowCharacterInfoTabs(kHistoryInfoTab); return After::kNothing;
    case 7: TalkCommand(); return After::kNothing;
    case 6:
      if (IsChallengeGame() && HasChallengeRule(kNoGodsRule)) {
        PrintYouMessage("do not believe in gods.");
        return After::kFree;
      }
      PrayCommand();
      return After::kView;
    case 9: ShowWeaponStatistics(); return After::kFree;
    case 10: NameMonsterCommand(); return After::kFree;
    case 11: PickDropCommand(kDropMode); return After::kNothing;
    case 12: CleanEarsCommand(); return After::kNothing;
    case 13: WipeFaceCommand(); return After::kView;
    case 14: UseItemCommand(1, 14, kFilterUsable); return After::kView;
    case 15: UseItemCommand(1, -1, kFilterUsable); return After::kNothing;
    case 16: FireCommand(); return After::kView;
    case 17: OperateFeature(); return After::kView;
    case 18: UseSpecialAbility(); return After::kNothing;
    case 19: ShowCharacterInfoTabs(kQuestsInfoTab); return After::kNothing;
    case 20: EatCommand(); return After::kNothing;
    case 21: ZapCommand(); return After::kView;
    case 22: CastSpellCommand(); return After::kView;
    case 23: ReadItemCommand(); return After::kView;
    case 24: WealthCommand(); return After::kNothing;
    case 25: DrinkCommand(); return After::kNothing;
    case 26: DescendCommand(); return After::kFree;
    case 27:
      if (CurrentLevelKind() == kLevelKindEncounter) {
        LeaveJungleCommand();
      } else {
        AscendCommand();
      }
      return After::kFree;
    case 28: PickDropCommand(kPickUpMode); return After::kNothing;
    case 29: ShowRequiredExperience(); return After::kFree;
    case 30:
      ToggleHighlightMode();
      RedrawGameScreen();
      return After::kFree;
    case 31: UseSkillCommand(); return After::kNothing;
    case 32: ShowCharacterInfoTabs(kSkillsInfoTab); return After::kNothing;
    case 33: ShowCharacterInfoTabs(kBackpackInfoTab); return After::kNothing;
    case 34: ShowCharacterInfoTabs(kEquipmentInfoTab); return After::kNothing;
    case 35:
      ShowInfoBox("Current version", "Halvane %s", "(version " VARN_VERSION ", release 101)");
      return After::kFree;
    case 36: ChangeTacticCommand(); return After::kFree;
    case 37: ShowMessageBuffer(); return After::kFree;
    case 39: DipCommand(); return After::kNothing;
    case 38:
      OptionsMenu("");
      RedrawGameScreen();
      return After::kFree;
    case 40: MovePCSouthWest(); return After::kNothing;
    case 41: MovePCSouth(); return After::kNothing;
    case 42: MovePCSouthEast(); return After::kNothing;
    case 43: MovePCWest(); return After::kNothing;
    case 44: MovePCEast(); return After::kNothing;
    case 45: MovePCNorthWest(); return After::kNothing;
    case 46: MovePCNorth(); return After::kNothing;
    case 47: MovePCNorthEast(); return After::kNothing;
    case 48: OpenDoorCommand(); return After::kView;
    case 49: SacrificeCommand(); return After::kView;
    case 50: CloseDoorCommand(); return After::kView;
    case 51: KeyboardControlsCommand(); return After::kFree;
    case 52: Quit(command); return After::kNothing;
    case 53: SaveGameCommand(); return After::kNothing;
    case 54: WaitCommand(); return After::kNothing;
    case 55: SearchCommand(0); return After::kNothing;
    case 56: KickCommand(); return After::kNothing;
    case 57: case 58: case 59: case 60: case 61: case 62: case 63: case 64: case 65: case 77:
      StartDirectionalWalk(command);
      return After::kNothing;
    case 66: PickDropCommand(kDropSetMode); return After::kNothing;
    case 67: PickDropCommand(kPickUpComfortablyMode); return After::kNothing;
    case 68: ShowKickStatistics(); return After::kFree;
    case 69: ActivateTrapCommand(); return After::kNothing;
    case 70: SwitchMoreKeyCommand(); return After::kFree;
    case 71: ToggleAutoPickupCommand(); return After::kFree;
    case 72: ShowElapsedGameTime(); return After::kFree;
    case 73:
      if (HasCompanions()) {
        ShowCompanions();
      } else {
        PrintMessage("There are no companions accompanying you.");
      }
      return After::kFree;
    case 75: ShowCharacterInfoTabs(kClassPowersInfoTab); return After::kNothing;
    case 74: ShowMissileStatistics(); return After::kFree;
    case 76: ShowBurdenLevels(); return After::kFree;
    case 78: LookCommand(); return After::kFree;
    case 79: ShowCharacterInfoTabs(kWeaponSkillsInfoTab); return After::kNothing;
    case 80:
      ShowInfoBox("Your beliefs", "The name of your deity is %s.", PCDeityName().c_str());
      return After::kFree;
    case 81: ShortLogCommand(); return After::kFree;
    case 82: VerboseLogCommand(); return After::kFree;
    case 83: ScreenshotCommand(); return After::kFree;
    case 85: GiveItemCommand(); return After::kNothing;
    case 86: SwapPositionCommand(nullptr); return After::kNothing;
    case 87: ShowCharacterInfoTabs(kCharacterSheetInfoTab); return After::kNothing;
    case 88: DescribeWeather(0); return After::kFree;
    case 89: IssueOrder(); return After::kNothing;
    case 90: LockDoorCommand(); return After::kFree;
    case 91: RecallMonsterMemoryCommand(); return After::kFree;
    case 92:
      SwitchDynamicDisplayCommand();
      StatusRedrawFlags.all = 1;
      return After::kFree;
    case 93:
      if (Game.Identity.classIndex == kMindcrafter) {
        UseMentalPower();
        return After::kView;
      }
      PrintYouMessage("must be a mindcrafter to do so.");
      return After::kFree;
    case 94: case 95: case 96: case 97: case 98: case 99: case 100:
      SetPCTactic(*command - 94, 0);
      return After::kFree;
    case 101: ShowWholeMap(); return After::kFree;
    case 102: ShowCharacterInfoTabs(kTalentsInfoTab); return After::kNothing;
    case 103:
      ShowAvailableTalents();
      RedrawGameScreen();
      return After::kFree;
    case 104: Repeat(); return After::kFree;
    case 105: ShowPreviousHints(); return After::kFree;
    case 106: case 107: case 108: case 109: case 110: case 111: case 112: case 113:
      *redispatch = GoToWalkCommand(command);
      return After::kNothing;
    case 115:
      if (IsChallengeGame()) {
        ShowChallengeExplanation(1);
        RedrawGameScreen();
      } else {
        PrintMessage(
            "[You only can use this command when you actually are playing a challenge game.]");
      }
      return After::kFree;
    case 84: ShowKilledMonsters(); return After::kFree;
    case 114: ShowCharacterInfoTabs(kCharacterSheetInfoTab); return After::kNothing;
    case 116: *redispatch = UsefulActionsCommand(command); return After::kNothing;
    case 117: ShowCharacterInfoTabs(kSpellsInfoTab); return After::kView;
    case 118: SetAutoSaveIntervalCommand(); return After::kFree;
    case kPauseMenuCommand: PauseMenu(); return After::kFree;
    default: break;
  }
  ReportUnknownCommand();
  return After::kFree;
}

}  // namespace

int DispatchCommand(CommandId* command) {
  int redispatch = 0;
  switch (RunCommand(command, &redispatch)) {
    case After::kFree: Game.PCActionTookTime = 0; break;
    case After::kView: ViewUpdateRequested = 1; break;
    case After::kNothing: break;
  }
  if (*command != 104) RepeatingCommand = 0;
  return redispatch;
}

}  // namespace varn

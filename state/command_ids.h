// The command ids, one name each, named after what the command does: the
// numbers of KeymapCommandTable's rows (core/keymap_table.cpp), which the
// dispatcher, the turn, the walks, the hints and the saved last command
// compare. Ids that core itself names (kNoCommand, kWaitCommand,
// kQuitCommand, kContinuousSearchCommand ...) stand in core/keymap.h. The ids
// run from 0 to kKeymapCommandCount - 1 without a gap (the key table does not
// compile otherwise); a new command takes kKeymapCommandCount and raises it.
#pragma once

#include "core/keymap.h"

namespace varn {

// Gives each command number a compile-time name, so that code comparing commands agrees with the
// rows of the key table. The numbers are data as well: the last command is saved, and a changed
// number would give an old save's value another meaning. The steps, the walks and the tactics
// stand in a fixed order, and the aliases at the end mark the bounds of three runs. A number
// missing from the sequence here still belongs to a row of the key table.
inline constexpr CommandId kDropCategoryCommand = 0;
inline constexpr CommandId kUseFromBackpackCommand = 1;
inline constexpr CommandId kCheckLiteracyCommand = 2;
inline constexpr CommandId kShowRecipesCommand = 3;
inline constexpr CommandId kDisplayIdentifiedItemsCommand = 4;
inline constexpr CommandId kChaosPowersCommand = 5;
inline constexpr CommandId kPrayCommand = 6;
inline constexpr CommandId kTalkCommand = 7;
inline constexpr CommandId kBackgroundCommand = 8;
inline constexpr CommandId kWeaponStatisticsCommand = 9;
inline constexpr CommandId kNameMonsterCommand = 10;
inline constexpr CommandId kDropCommand = 11;
inline constexpr CommandId kCleanEarsCommand = 12;
inline constexpr CommandId kWipeFaceCommand = 13;
inline constexpr CommandId kUseToolCommand = 14;
inline constexpr CommandId kUseItemCommand = 15;
inline constexpr CommandId kShootCommand = 16;
inline constexpr CommandId kHandleCommand = 17;
inline constexpr CommandId kSpecialAbilityCommand = 18;
inline constexpr CommandId kQuestStatusCommand = 19;
inline constexpr CommandId kEatCommand = 20;
inline constexpr CommandId kZapCommand = 21;
inline constexpr CommandId kCastSpellCommand = 22;
inline constexpr CommandId kReadCommand = 23;
inline constexpr CommandId kWealthCommand = 24;
inline constexpr CommandId kDrinkCommand = 25;
inline constexpr CommandId kDescendCommand = 26;
inline constexpr CommandId kAscendCommand = 27;
inline constexpr CommandId kPickUpCommand = 28;
inline constexpr CommandId kRequiredExperienceCommand = 29;
inline constexpr CommandId kHighlightModeCommand = 30;
inline constexpr CommandId kApplySkillCommand = 31;
inline constexpr CommandId kShowSkillsCommand = 32;
inline constexpr CommandId kStuffBackpackCommand = 33;
inline constexpr CommandId kInventoryCommand = 34;
inline constexpr CommandId kVersionCommand = 35;
inline constexpr CommandId kTacticCommand = 36;
inline constexpr CommandId kMessageBufferCommand = 37;
inline constexpr CommandId kConfigurationCommand = 38;
inline constexpr CommandId kDipCommand = 39;
// The eight steps follow the numeric keypad from 1 to 9 without its 5: southwest, south,
// southeast, west, east, northwest, north, northeast. West is 43 and east 44, with no number
// between them for standing still. The range from kFirstMoveCommand to kLastMoveCommand depends on
// these eight staying adjacent.
inline constexpr CommandId kMoveSouthwestCommand = 40;
inline constexpr CommandId kMoveSouthCommand = 41;
inline constexpr CommandId kMoveSoutheastCommand = 42;
inline constexpr CommandId kMoveWestCommand = 43;
inline constexpr CommandId kMoveEastCommand = 44;
inline constexpr CommandId kMoveNorthwestCommand = 45;
inline constexpr CommandId kMoveNorthCommand = 46;
inline constexpr CommandId kMoveNortheastCommand = 47;
inline constexpr CommandId kOpenDoorCommand = 48;
inline constexpr CommandId kSacrificeCommand = 49;
inline constexpr CommandId kCloseDoorCommand = 50;
// 51 to 54 (help, quit, save, wait) stand in core/keymap.h.
inline constexpr CommandId kSearchCommand = 55;
inline constexpr CommandId kKickCommand = 56;
// The walks use the same order as the steps but keep a place for the middle, so a walk's id is 56
// plus the keypad digit: southwest is 56 + 1 = 57, northeast 56 + 9 = 65.
inline constexpr CommandId kWalkSouthwestCommand = 57;
inline constexpr CommandId kWalkSouthCommand = 58;
inline constexpr CommandId kWalkSoutheastCommand = 59;
inline constexpr CommandId kWalkWestCommand = 60;
// Takes the keypad's middle place, 56 + 5 = 61, so the distance from step to walk changes here:
// west goes from 43 to 60, 17 apart, but east from 44 to 62, 18 apart. One fixed offset can't turn
// every step into its walk.
inline constexpr CommandId kExtendedWaitCommand = 61;
inline constexpr CommandId kWalkEastCommand = 62;
inline constexpr CommandId kWalkNorthwestCommand = 63;
inline constexpr CommandId kWalkNorthCommand = 64;
inline constexpr CommandId kWalkNortheastCommand = 65;
inline constexpr CommandId kDropPreselectedCommand = 66;
inline constexpr CommandId kPickUpComfortablyCommand = 67;
inline constexpr CommandId kKickStatisticsCommand = 68;
inline constexpr CommandId kActivateTrapCommand = 69;
inline constexpr CommandId kMoreKeyCommand = 70;
inline constexpr CommandId kAutoPickupCommand = 71;
inline constexpr CommandId kElapsedTimeCommand = 72;
inline constexpr CommandId kCompanionsCommand = 73;
inline constexpr CommandId kMissileStatisticsCommand = 74;
inline constexpr CommandId kClassPowerCommand = 75;
inline constexpr CommandId kBurdenLevelsCommand = 76;
// The sequence goes from 76 to 78 here; 77 is still a row of the key table, so a new command can't
// take it.
inline constexpr CommandId kLookCommand = 78;
inline constexpr CommandId kWeaponSkillsCommand = 79;
inline constexpr CommandId kDeityNameCommand = 80;
inline constexpr CommandId kShortLogCommand = 81;
inline constexpr CommandId kVerboseLogCommand = 82;
inline constexpr CommandId kScreenshotCommand = 83;
inline constexpr CommandId kKilledMonstersCommand = 84;
inline constexpr CommandId kGiveItemCommand = 85;
inline constexpr CommandId kSwapPlacesCommand = 86;
inline constexpr CommandId kCharacterInformationCommand = 87;
inline constexpr CommandId kWeatherCommand = 88;
inline constexpr CommandId kIssueOrderCommand = 89;
inline constexpr CommandId kLockDoorCommand = 90;
inline constexpr CommandId kMonsterMemoryCommand = 91;
inline constexpr CommandId kSwitchDisplayCommand = 92;
inline constexpr CommandId kMindcraftCommand = 93;
// The seven tactics, in the order of their numbers (0 berserker .. 6 coward).
inline constexpr CommandId kBerserkerTacticCommand = 94;
inline constexpr CommandId kVeryAggressiveTacticCommand = 95;
inline constexpr CommandId kAggressiveTacticCommand = 96;
inline constexpr CommandId kNormalTacticCommand = 97;
inline constexpr CommandId kDefensiveTacticCommand = 98;
inline constexpr CommandId kVeryDefensiveTacticCommand = 99;
inline constexpr CommandId kCowardTacticCommand = 100;
inline constexpr CommandId kLevelMapCommand = 101;
inline constexpr CommandId kTalentsCommand = 102;
inline constexpr CommandId kAvailableTalentsCommand = 103;
inline constexpr CommandId kRepeatCommand = 104;
inline constexpr CommandId kPreviousHintsCommand = 105;
// 106 (go to position) stands in core/keymap.h. The other walks:
inline constexpr CommandId kExploreCommand = 107;
inline constexpr CommandId kGoUpCommand = 108;
inline constexpr CommandId kGoDownCommand = 109;
inline constexpr CommandId kGoToItemsCommand = 110;
// Lies inside the run from kFirstGoToCommand to kLastGoToCommand, so a test of that range takes it
// along with the walks to stairs, items, altar and forge.
inline constexpr CommandId kAttackClosestMonsterCommand = 111;
inline constexpr CommandId kGoToAltarCommand = 112;
inline constexpr CommandId kGoToForgeCommand = 113;
inline constexpr CommandId kPCDataCommand = 114;
inline constexpr CommandId kViewChallengeCommand = 115;
inline constexpr CommandId kActReasonablyCommand = 116;
inline constexpr CommandId kLearnedSpellsCommand = 117;
inline constexpr CommandId kAutoSaveIntervalCommand = 118;

// Runs the code treats alike (first and last, both included).
inline constexpr CommandId kFirstMoveCommand = kMoveSouthwestCommand;  // the eight steps
inline constexpr CommandId kLastMoveCommand = kMoveNortheastCommand;
// Subtracting this bound from a tactic command gives the tactic's number: 94 gives 0, 97 gives 3
// and 100 gives 6. kTacticCommand, 36, lies outside the run.
inline constexpr CommandId kFirstTacticCommand = kBerserkerTacticCommand;
inline constexpr CommandId kLastTacticCommand = kCowardTacticCommand;
// The lower bound is 106, defined in core/keymap.h, and the upper is 113: eight ids, exploring
// among them. A ninth can't simply follow, because 114 is taken by kPCDataCommand.
inline constexpr CommandId kFirstGoToCommand = kGoToPositionCommand;  // the walks to a goal
inline constexpr CommandId kLastGoToCommand = kGoToForgeCommand;

// Compares the last name with the table's size: 118 must equal the count minus 1, so the count is
// 119. Raising the count to 120 stops the build until this line uses a name for 119. It reads the
// last id alone, so the numbers before it have to be kept distinct by hand.
static_assert(kAutoSaveIntervalCommand == kKeymapCommandCount - 1,
              "every command of the key table has a name here");

}  // namespace varn

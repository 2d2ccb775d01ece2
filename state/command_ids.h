// The command ids the code names: the numbers of KeymapCommandTable's rows
// (core/keymap_table.cpp), which the turn, the walks, the hints and the
// saved last command compare. Ids that core itself names (kNoCommand,
// kWaitCommand, kQuitCommand, kGoToPositionCommand ...) stand in core/keymap.h.
#pragma once

#include "core/keymap.h"

namespace varn {

inline constexpr CommandId kDropCategoryCommand = 0;
inline constexpr CommandId kUseFromBackpackCommand = 1;
inline constexpr CommandId kDisplayIdentifiedItemsCommand = 4;
inline constexpr CommandId kChaosPowersCommand = 5;
inline constexpr CommandId kPrayCommand = 6;
inline constexpr CommandId kTalkCommand = 7;
inline constexpr CommandId kBackgroundCommand = 8;
inline constexpr CommandId kDropCommand = 11;
inline constexpr CommandId kWipeFaceCommand = 13;
inline constexpr CommandId kUseToolCommand = 14;
inline constexpr CommandId kUseItemCommand = 15;
inline constexpr CommandId kShootCommand = 16;
inline constexpr CommandId kHandleCommand = 17;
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
inline constexpr CommandId kApplySkillCommand = 31;
inline constexpr CommandId kShowSkillsCommand = 32;
inline constexpr CommandId kInventoryCommand = 34;
inline constexpr CommandId kTacticCommand = 36;
inline constexpr CommandId kMessageBufferCommand = 37;
inline constexpr CommandId kConfigurationCommand = 38;
inline constexpr CommandId kMoveSouthwestCommand = 40;
inline constexpr CommandId kMoveSoutheastCommand = 42;
inline constexpr CommandId kMoveNorthwestCommand = 45;
inline constexpr CommandId kMoveNortheastCommand = 47;
inline constexpr CommandId kOpenDoorCommand = 48;
inline constexpr CommandId kSacrificeCommand = 49;
inline constexpr CommandId kCloseDoorCommand = 50;
inline constexpr CommandId kSearchCommand = 55;
inline constexpr CommandId kKickCommand = 56;
inline constexpr CommandId kExtendedWaitCommand = 61;
inline constexpr CommandId kWalkEastCommand = 62;
inline constexpr CommandId kDropPreselectedCommand = 66;
inline constexpr CommandId kActivateTrapCommand = 69;
inline constexpr CommandId kMoreKeyCommand = 70;
inline constexpr CommandId kClassPowerCommand = 75;
inline constexpr CommandId kContinuousSearchCommand = 77;
inline constexpr CommandId kLookCommand = 78;
inline constexpr CommandId kSwapPlacesCommand = 86;
inline constexpr CommandId kIssueOrderCommand = 89;
inline constexpr CommandId kMonsterMemoryCommand = 91;
inline constexpr CommandId kSwitchDisplayCommand = 92;
inline constexpr CommandId kMindcraftCommand = 93;
inline constexpr CommandId kTalentsCommand = 102;
inline constexpr CommandId kRepeatCommand = 104;
inline constexpr CommandId kPreviousHintsCommand = 105;
// Commands of the walks, which no key is bound to.
inline constexpr CommandId kExploreCommand = 107;
inline constexpr CommandId kGoUpCommand = 108;
inline constexpr CommandId kGoDownCommand = 109;
inline constexpr CommandId kGoToItemsCommand = 110;
inline constexpr CommandId kAttackClosestMonsterCommand = 111;
inline constexpr CommandId kGoToAltarCommand = 112;
inline constexpr CommandId kGoToForgeCommand = 113;
inline constexpr CommandId kPCDataCommand = 114;
inline constexpr CommandId kViewChallengeCommand = 115;

// The eight steps are numbered 40..47 without a gap.
inline constexpr CommandId kFirstMoveCommand = kMoveSouthwestCommand;
inline constexpr CommandId kLastMoveCommand = kMoveNortheastCommand;

}  // namespace varn

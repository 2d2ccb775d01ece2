// The tabbed character-information view: the tab bar, the keys every tab
// screen accepts, and the reaction record through which a tab screen tells
// the view what to do next (change tabs, close, or close and run a command).
// The view's own first tab is the character sheet.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/keymap.h"
#include "state/pc_record.h"

namespace varn {

// What a tab screen hands back to the view. Kind 0 previous tab, 1 next tab,
// 2 go to the target tab, 3 close, 4 close without redrawing the game
// screen; -1 while nothing was decided. A close may carry the index of a
// chosen entry (-1 none), a chosen value (0 none) or a command to run
// (kNoCommand none).
struct InfoTabReaction {
  int kind = -1;
  int letter = -1;
  int command = kNoCommand;
  int target = -1;
  int value = 0;
};

inline constexpr int kInfoTabPrevious = 0;
inline constexpr int kInfoTabNext = 1;
inline constexpr int kInfoTabClose = 3;
inline constexpr int kEquipmentInfoTab = 1;
inline constexpr int kBackpackInfoTab = 2;
inline constexpr int kTalentsInfoTab = 8;
inline constexpr int kCorruptionInfoTab = 9;

inline constexpr int kInfoTabGoTo = 2;
inline constexpr int kInfoTabCloseQuietly = 4;
inline constexpr int kCharacterSheetInfoTab = 0;
inline constexpr int kSpellsInfoTab = 3;
inline constexpr int kMentalPowersInfoTab = 4;
inline constexpr int kClassPowersInfoTab = 5;
inline constexpr int kSkillsInfoTab = 6;
inline constexpr int kWeaponSkillsInfoTab = 7;
inline constexpr int kQuestsInfoTab = 10;
inline constexpr int kHistoryInfoTab = 11;

bool IsInfoTabViewOpen();
// Only while the view is open.
void SelectInfoTab(int tab);
// A screen that runs an action from its tab leaves the view first: the
// action's own questions and screens see the game, not the view.
void SwitchOffInfoTabView();
// The bar on the cursor's row; afterwards the cursor stands at the start of
// row 2. Nothing while the view is closed.
void DrawInfoTabBar();
// The keys a tab screen must accept besides its own.
std::string InfoTabKeySet();
// The navigation hint for a screen's bottom line inside the view ("[<>]
// Change menu", keys in yellow); empty outside it. The screen joins it to
// its own keys with its `separator`: the text comes without it.
std::string InfoTabPromptText(const std::string& separator);
// The reaction to a navigation key; kind -1 for any other key.
InfoTabReaction InfoTabReactionForKey(int key);
void SetInfoTabReaction(InfoTabReaction* reaction, int kind);
// The three below make a close (kind 3) that carries what was chosen.
void SetInfoTabReactionLetter(InfoTabReaction* reaction, int letter);
void SetInfoTabReactionValue(InfoTabReaction* reaction, int value);
void SetInfoTabReactionCommand(InfoTabReaction* reaction, int command);
// The view's prompt on the bottom row and the wait for one of its keys.
InfoTabReaction PromptInfoTabKey();
// The end of a tab screen: inside the view its prompt, outside it
// "[Press SPACE to continue]" and a close.
void WaitForInfoTabReaction(InfoTabReaction* reaction);

// The character-information screens from tab `tab`. PCActionTookTime is
// cleared on entry; an action picked there sets it and is dispatched.
// Opened on the class powers tab, the first screen is the command that
// invokes a class power.
void ShowCharacterInfoTabs(int tab);

// Tab 0: attributes, the miscellaneous data, encumbrance and the damage
// the PC deals.
void ShowCharacterSheet(InfoTabReaction* reaction);

// What the character sheet shows, of the game now or of a snapshot.
struct CharacterSheetFigures {
  int base[kAttributeCount] = {};
  int potential[kAttributeCount] = {};
  int temporary[kAttributeCount] = {};
  int total[kAttributeCount] = {};
  int hit_points = 0;
  int max_hit_points = 0;
  int power_points = 0;
  int max_power_points = 0;
  int speed = 0;            // without the temporary terms
  int speed_temporary = 0;  // the temporary bonus and the warmth term
  int speed_full = 0;
  std::string money;
  std::string deity;
  std::string time;
  std::string birth;
  std::string month;
  std::string day;
  std::string age;
  int64_t carried = 0;
  int64_t capacity = 0;
  std::vector<std::string> hand_lines;  // each attacking hand's melee line
  std::string kick_line;
  std::string missiles;  // empty when the PC cannot fire
};
CharacterSheetFigures CurrentSheetFigures();
// Clears the screen and draws the sheet (below the tab bar inside the view).
void DrawCharacterSheet(const CharacterSheetFigures& figures);

// The sheet's encumbrance ranges for a carrying capacity: burdened from
// 3/4 of it + 1, strained from the capacity + 1, very strained from 3/2 of
// it + 1 up to 7/4 of it.
struct EncumbranceRanges {
  int64_t burdened = 0;
  int64_t strained = 0;
  int64_t very_strained = 0;
  int64_t very_strained_end = 0;
};
EncumbranceRanges EncumbranceRangesFor(int64_t capacity);

}  // namespace varn

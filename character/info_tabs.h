// The tabbed character-information view: the tab bar, the keys every tab
// screen accepts, and the reaction record through which a tab screen tells
// the view what to do next (change tabs, close, or close and run a command).
#pragma once

#include <string>

namespace varn {

// What a tab screen hands back to the view. Kind 0 previous tab, 1 next tab,
// 3 close; -1 while nothing was decided. A close may carry the index of a
// chosen entry (-1 none) or a command to run (124 none).
struct InfoTabReaction {
  int kind = -1;
  int letter = -1;
  int command = 124;
};

inline constexpr int kInfoTabPrevious = 0;
inline constexpr int kInfoTabNext = 1;
inline constexpr int kInfoTabClose = 3;
inline constexpr int kEquipmentInfoTab = 1;
inline constexpr int kBackpackInfoTab = 2;
inline constexpr int kTalentsInfoTab = 8;
inline constexpr int kCorruptionInfoTab = 9;

bool IsInfoTabViewOpen();
// Only while the view is open.
void SelectInfoTab(int tab);
void DrawInfoTabBar();
// The keys a tab screen must accept besides its own.
std::string InfoTabKeySet();
// The navigation text for a screen's bottom line, joined by `separator`;
// empty when there is nothing to navigate.
std::string InfoTabPromptText(const std::string& separator);
// The reaction to a navigation key; kind -1 for any other key.
InfoTabReaction InfoTabReactionForKey(int key);
void SetInfoTabReaction(InfoTabReaction* reaction, int kind);
void SetInfoTabReactionLetter(InfoTabReaction* reaction, int letter);
void SetInfoTabReactionCommand(InfoTabReaction* reaction, int command);

// The character-information screens from tab `tab`. PCActionTookTime is
// cleared on entry; an action picked there sets it and is dispatched.
void ShowCharacterInfoTabs(int tab);

}  // namespace varn

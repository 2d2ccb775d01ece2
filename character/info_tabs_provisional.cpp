// For now: there is no tab bar; the equipment, backpack, talents and
// corruption tabs open on their own and a command they return is
// dispatched, other tabs say so.
#include "character/info_tabs.h"

#include "character/chaos_powers.h"
#include "character/talents.h"
#include "core/text.h"
#include "items/equipment_screen.h"
#include "items/item_filters.h"
#include "session/flow_hooks.h"
#include "session/game_state.h"
#include "session/turn_flags.h"

namespace varn {

// With no tab bar on screen this stays false, so a tab such as ShowMentalPowers draws its own
// title line and closes before it runs a chosen power.
bool IsInfoTabViewOpen() { return false; }
void SelectInfoTab(int) {}
void DrawInfoTabBar() {}
// These are exactly the keys that InfoTabReactionForKey turns into a close.
std::string InfoTabKeySet() { return "Zz "; }
std::string InfoTabPromptText(const std::string&) { return ""; }

InfoTabReaction InfoTabReactionForKey(int key) {
  InfoTabReaction reaction;
  // Another key returns the reaction untouched, and a tab loop that waits for a kind of 0 or more
  // goes on asking.
  if (key == 'Z' || key == 'z' || key == ' ') SetInfoTabReaction(&reaction, kInfoTabClose);
  return reaction;
}

void SetInfoTabReaction(InfoTabReaction* reaction, int kind) {
  *reaction = InfoTabReaction{};
  reaction->kind = kind;
}

void SetInfoTabReactionLetter(InfoTabReaction* reaction, int letter) {
  // This resets the whole reaction, so the letter has to be written after it.
  SetInfoTabReaction(reaction, kInfoTabClose);
  reaction->letter = letter;
}

void SetInfoTabReactionCommand(InfoTabReaction* reaction, int command) {
  SetInfoTabReaction(reaction, kInfoTabClose);
  reaction->command = command;
}

void ShowCharacterInfoTabs(int tab) {
  // UseMentalPower reads this after the tab to learn whether the visit used up the turn.
  Game.PCActionTookTime = 0;
  InfoTabReaction reaction;
  if (tab == kEquipmentInfoTab) {
    EquipmentTabCommand(&reaction);
  } else if (tab == kBackpackInfoTab) {
    SelectFromBackpack(&reaction, "", kFilterAll);
  } else if (tab == kTalentsInfoTab) {
    reaction = ShowTalentTab();
  } else if (tab == kCorruptionInfoTab) {
    reaction = ShowCorruptionScreen();
  } else {
    ReportNotAvailable("the character information tabs");
    return;
  }
  RedrawGameScreen();
  if (reaction.command != kNoCommand) {
    // Set before the dispatch, so that a command the player backs out of can clear it again.
    Game.PCActionTookTime = 1;
    CommandId command = reaction.command;
    DispatchFollowUpCommand(&command);
  }
}

}  // namespace varn

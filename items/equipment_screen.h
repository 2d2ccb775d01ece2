// The PERSONAL EQUIPMENT screen: the fifteen body parts with what they
// hold, where the player wears, wields and takes off items, views the
// backpack and edits item notes; and the small selectors through which
// other commands pick an equipped or carried item.
#pragma once

#include <string>

#include "character/info_tabs.h"

namespace varn {

struct Item;

// Draws the list. A slot is selectable under `filter` (an item filter; 25
// is All) when it holds an item or the backpack holds an item for it. The
// letters of the selectable slots ('a' + slot) and of the selectable
// occupied ones ('A' + slot) are handed back.
void ShowEquipmentList(const std::string& title, std::string* occupied, std::string* selectable,
                       int filter);
// Runs the screen until it is left; `may_change` 0 gives the read-only form
// (view the backpack and edit notes only). PCActionTookTime is left set when
// anything was changed.
void EquipmentCommand(InfoTabReaction* result, int may_change);
// The equipment tab of the character-information view.
void EquipmentTabCommand(InfoTabReaction* result);
// The chosen item and its body part (16 for the backpack); null and -1 when
// nothing was chosen.
Item* SelectFromEquipmentOrBackpack(const std::string& prompt, int* body_part, int filter);
// The item list menu on the backpack; the result's letter is the chosen
// entry's index, -1 for none.
void SelectFromBackpack(InfoTabReaction* result, const std::string& prompt, int filter);
// Reads a note of at most 20 characters for the item at the given row.
void EditItemNote(int row, Item* item);
// The colour of an item's line by its known status while Nice_Stuff is on;
// -1 for none.
int NiceStuffColor(const Item* item);
// The turns putting on or taking off body armour lasts.
int ArmorChangeTurns(const Item* item);

// Set while a screen covers the game screen, which is then not redrawn.
void SetFullScreenView(bool covered);
bool IsFullScreenView();

}  // namespace varn

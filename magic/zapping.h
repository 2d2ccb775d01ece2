// The zap command: whether the PC can zap now, the choice of the wand (from
// the backpack, or from a hand when Zap_Wands_In_Hand is set), and the piece
// that is zapped and then put back or used up. CanZap and CanZapAt are
// declared with the other consumables' checks (magic/consumables.h).
#pragma once

#include <memory>

namespace varn {

struct Item;

// CanZap with its reasons shown: a confused or stunned PC cannot hold a
// wand firmly, and the action guard explains the rest. 1 when possible.
int CheckZapPossible();
// Command 21; the zap's result (1 when the item was used up), else 0.
int ZapCommand();
// Zaps the piece taken from `slot` (16 for the backpack): the PC's
// mana-absorbing corruption drains it first, then the wand acts. The piece
// goes back where it came from, or is deleted when used up (1).
int ZapItem(int slot, std::unique_ptr<Item> item);

// The use-item command's horn of plenty and cornucopia, left in their
// `slot`: no use in a shop whose keeper is present.
void ApplyHornOfPlenty(Item* item, int slot);
void ApplyCornucopia(Item* item, int slot);

}  // namespace varn

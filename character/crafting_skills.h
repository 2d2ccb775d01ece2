// Crafting over several turns: smithing at a forge, cooking and fletchery.
#pragma once

#include <memory>
#include <string>

namespace varn {

struct Item;

// The Smithing branch of "Apply skill".
void UseSmithingSkill(int h);
// The forge rules work on one piece taken out of the backpack.
// ImproveItemAtForge: `ingot` is a backpack entry; 1 when the work was done
// (the caller removes one ingot), 0 when the material was refused, the work
// was cut short or the ingot left the backpack meanwhile.
int ImproveItemAtForge(Item* hammer, Item* anvil, Item* item, Item* ingot, int h);
void RemoveRustAtForge(Item* hammer, Item* anvil, Item* item, int h);
// Takes over the ore piece: it is destroyed or goes back to the backpack.
void SmeltOre(Item* hammer, Item* anvil, Item* ore, int h);
// `set` nullptr: the best carried cooking set.
void CookFood(Item* set);
// 1 when the set is used up (the item command then removes it).
int UseFletcherySet(Item* set);

// ---- Shared by the crafts -------------------------------------------------------

// The craft's turns, with the flag that holds random teleports back while
// it runs. True when the work was done, false when it was cut short.
bool WorkForTurns(int turns, const std::string& continuation);
// The turns of a craft may take a carried stack away: it is looked up again
// where it was before anything of it is used.
bool IsInBackpack(const Item* item, int uid);
// One piece of a backpack stack leaves the game.
void UseOnePieceFromBackpack(Item* stack);
// A single piece of the chosen backpack stack, taken out.
std::unique_ptr<Item> TakeOnePiece(const Item* stack);
// The backpack menu; the game screen is redrawn. The entry picked, or null.
Item* ChooseFromBackpack(const char* prompt, int filter);

}  // namespace varn

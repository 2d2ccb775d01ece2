// Crafting over several turns: smithing at a forge, cooking and fletchery.
#pragma once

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

}  // namespace varn

// Scrolls: deciphering an unknown one and the effect of reading it, by its
// kind; the gold of the treasure scrolls, the dwarven map and its
// fragments, and the scroll of entropy.
#pragma once

namespace varn {

struct Item;

// Reads the scroll; 1 when it is used up, 0 when it is kept. A kind without
// its own effect row (magic/scrolls.cpp) says "The runes on this scroll are
// totally garbled." and is used up.
int ReadItemEffect(Item* scroll);
// The kind has a row of its own in the scroll effects.
bool HasOwnScrollEffect(int kind);
// A heap of gold by the scroll's status appears on the PC's square.
void CreateTreasureGold(Item* scroll);
// With five more fragments carried, offers to combine them into the map.
void ReadMapFragment(Item* fragment);
// Shows where the dwarven palace's entry lies, and makes it known.
void ReadDwarvenMap(Item* map);
void ReadScrollOfEntropy(Item* scroll);

}  // namespace varn

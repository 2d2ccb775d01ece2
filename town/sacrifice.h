// Sacrifice on the gods' altars: a monster standing on the altar, an item
// from the backpack, or the PC's own life.
#pragma once

#include <cstdint>

namespace varn {

struct Item;

// Whether the sacrifice command can do anything here: the PC may act, and
// the level's altar is in view with the PC or a monster standing on it.
bool CanSacrifice();
// Command 49.
void SacrificeCommand();
// Offers the item (a whole stack) to the god of the level's altar: 1 when
// the god took it, 0 when it refused (the caller keeps the item). A corpse
// (1) is worth three times as much; `forced` counts the offering as made
// by a chaotic PC to a god who is luckily unconcerned.
int SacrificeItem(Item* item, int corpse, int forced);
// The per cent the PC's race values the item at (+ 20 for an artifact).
int SacrificeRaceFactor(const Item* item);
// A new game or a load: no item has been sacrificed yet.
void ResetLastFavorLevel();

}  // namespace varn

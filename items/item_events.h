// Item events that other parts of the game trigger: glowing, poisoning,
// kicking and scattering items, feelings, and choices by an item's status.
#pragma once

#include <string>

namespace varn {

struct Item;

// The value for the item's status: blessed, uncursed or cursed.
int SelectByItemStatus(const Item* item, int blessed, int uncursed, int cursed);
// Takes the item's pieces from the identical stack of the square, which
// must hold that many; an emptied list is freed and a seen square redrawn.
void TakeItemsFromSquare(int x, int y, const Item* item);
// "The %s glows in a %s light for some seconds." (or, when the PC cannot see
// its own square, how the item feels). Printed unless `as_text`; the text is
// returned either way, for a report that collects it.
std::string ShowItemGlow(const Item* item, const char* colour_word, const char* feel_word,
                         bool as_text);
// Food becomes cursed, a potion a known potion of poison. Only food and
// potions may be poisoned.
void PoisonItem(Item* item);
// Poisons the item when the PC's touch would poison it now.
void PoisonItemOnTouch(Item* item);
// A lesson from a potion or staff: the progress of a random learned skill
// rises by 2 (blessed) or 1, or falls by 1 (cursed); the kind is identified.
void SkillLessonEffect(Item* item);

// The worn stone of the ages takes `years` of magical ageing instead of the
// PC.
void StoneOfAgesAbsorbsAgeing(Item* stone, int years);
// The Appraising skill's periodic feelings about carried items.
void CheckItemFeelings();
// "Suddenly your equipment disappears!": every carried item is scattered
// over the level.
void ScatterCarriedItems();
// The PC kicks the items lying at (x, y) in `direction`.
void KickItems(int x, int y, int direction);

}  // namespace varn

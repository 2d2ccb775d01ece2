// Item events that other parts of the game trigger: glowing, poisoning,
// kicking and scattering items, feelings, and choices by an item's status.
#pragma once

#include <memory>
#include <string>

namespace varn {

struct Item;

// The value for the item's status: blessed, uncursed or cursed.
int SelectByItemStatus(const Item* item, int blessed, int uncursed, int cursed);
// What is left of `value` past a worn item of that status: a third when
// blessed, a half when uncursed, two thirds when cursed.
void ReduceByItemStatus(const Item* item, int& value);
// Takes the item's pieces from the identical stack of the square, which
// must hold that many; an emptied list is freed and a seen square redrawn.
void TakeItemsFromSquare(int x, int y, const Item* item);
// Every item of the first square goes to the second (a pit dug under them).
void MoveItemsBetweenSquares(int x1, int y1, int x2, int y2);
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
// PC; once it is full the ageing harms the PC's memory and body. A change of
// the age category is the caller's to announce.
void StoneOfAgesAbsorbsAgeing(Item* stone, int years);
// The Appraising skill's periodic feelings about carried items: on every
// turn that is a multiple of the profession's interval, the first carried
// item that gives a feeling.
void CheckItemFeelings();
// One item's chance of a feeling at this Appraising value; true when one was
// reported. An item is tried once for each value of the skill.
bool CheckItemFeeling(Item* item, int appraising);
// "Suddenly your equipment disappears!": every carried item is scattered
// over the level. Nothing happens while the backpack is empty.
void ScatterCarriedItems();
// A non-artifact is lost one time in ten; otherwise the item lands on a
// random passable square of the level (the PC's own when none is found).
void ScatterItem(std::unique_ptr<Item> item);
// The PC kicks the items lying at (x, y) in `direction`: statues and glass
// break, heavy things hurt, and the stack slides one square.
void KickItems(int x, int y, int direction);

// The kind of a fungoid's death drop, from its weighted table.
int RandomMushroomKind();
// One of the six key kinds, and a new key of such a kind.
int RandomKeyKind();
std::unique_ptr<Item> CreateRandomKey();

}  // namespace varn

// Picking up items: the one place that weighs what the PC can carry, decides
// who owns what is taken in a shop and where a taken item goes, and the
// automatic pick-up after every move.
#pragma once

#include <string>

namespace varn {

struct Item;
struct ItemListNode;
struct Monster;

// PickUpItem's answers.
inline constexpr int kPickedUpAll = 0;
inline constexpr int kPickedUpPart = 1;  // part of the stack, or nothing
inline constexpr int kPickUpWouldCrush = 2;

// Moves the item (or part of its stack) from the square's list to the PC.
// `shopkeeper` is the keeper of the attended shop the square lies in, or null.
int PickUpItem(Monster* shopkeeper, int x, int y, ItemListNode* list, Item* item, int verbose);
// PickUpItem on the PC's square, with its shopkeeper when there is one.
int PickUpItemFromPCSquare(ItemListNode* list, Item* item, int verbose);
// After the PC's position changed: the items of the PC's square whose glyph
// the option Auto_Pickup lists.
void AutoPickUp();
// Whether AutoPickUp takes the item: its glyph is in the option text (rocks
// and huge rocks by "o").
bool IsWantedByAutoPickup(const Item* item, const std::string& option);
// Switches automatic pick-up; takes no time.
void ToggleAutoPickupCommand();
// Whether the pick-up command has something to do at (x, y).
bool CanPickUpAt(int x, int y);

}  // namespace varn

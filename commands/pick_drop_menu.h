// The pick-up and drop menu: the one handler of the commands that pick up
// and drop items, showing the backpack and the pile on the PC's square as
// item pagers, one at a time or side by side.
#pragma once

namespace varn {

struct ItemPager;

// The modes of the commands: bit 0 multiple selection, bits 1-2 the kind
// (1 pick up, else drop), bit 3 opens the special filter dialog at once.
inline constexpr int kPickUpMode = 2;
inline constexpr int kPickUpComfortablyMode = 3;
inline constexpr int kDropMode = 4;
inline constexpr int kDropSetMode = 5;
inline constexpr int kDropCategoryMode = 12;

void PickDropCommand(int mode);
// Picking herbs from a bush on the PC's square (or refusing to pick up a
// forge); 1 when that was the whole command, 0 when the menu goes on.
int CollectHerbs();
// Carry out the selections of the pagers; the selected pieces must have
// been split off (SplitOffAllSelected).
void DropSelectedItems(ItemPager* drop);
void PickUpSelectedItems(ItemPager* pick);

}  // namespace varn

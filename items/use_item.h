// The use-item command: applying a carried item that has no command of its
// own. ApplyItem works on a one-piece copy and reports what became of it;
// UseItemCommand takes the piece from where it came, puts a changed piece
// back and runs the follow-up command the item asked for.
#pragma once

#include "core/keymap.h"

namespace varn {

struct Item;

// What applying an item hands back.
struct UseItemResult {
  int used_up = 0;            // one piece is consumed
  int follow_up_command = kNoCommand;  // a CommandId to run next
  int follow_up_skill = 42;   // the skill the "Apply skill" follow-up uses; 42 none
  Item* follow_up_item = nullptr;  // a copy the follow-up command works on (owned)
  int source = -1;            // the body part, or 16 for the backpack
};

// mode 0: the backpack only; 1: equipment and backpack. slot 14 uses the
// tool slot's item at once (the backpack when it is empty); -1 otherwise.
void UseItemCommand(int mode, int slot, int filter);
// Applies the one-piece copy that came from `source`.
void ApplyItem(UseItemResult* result, Item* item, int source);

// Whether the item is offered by the usable-items filter.
bool IsUsableItem(const Item* item);
// Whether the PC carries anything to use.
bool CanUseAnyItem();
bool HasToolInToolSlot();
bool CanUseBackpackItem();
// The square that the next use of a tool aims at without asking; (-1, -1)
// for none.
void SetPreselectedToolTarget(int x, int y);
int PreselectedToolTargetX();
int PreselectedToolTargetY();

}  // namespace varn

// Digging and woodcutting: pick axes dig through rock, dig holes and graves
// and smash ice and bridges; the hatchet fells trees for logs and turns logs
// into bridge sections.
#pragma once

namespace varn {

struct Item;

// Digs with the one-piece copy of a pick axe; a pick axe is never used up.
void UsePickAxe(Item* pick_axe);
// The wear check after a dig: the tool may break.
void BreakUsedTool(Item* tool);
// Fells a tree or builds a bridge section with the copy of a hatchet that
// came from `source` (a body part, or 16 for the backpack).
void UseHatchet(Item* hatchet, int source);

}  // namespace varn

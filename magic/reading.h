// The read command: whether the PC can read now, taking one piece of a
// scroll, book or marble statue, reading it, and putting it back or using
// it up.
#pragma once

namespace varn {

struct Item;

// Set to -1 by every read command; a reading that sets an element here has
// the carried items damaged by it afterwards (an exploding spellbook: fire).
extern int PendingElementDamageKind;

// Command 23.
void ReadItemCommand();
// Reads one taken piece: the marble statue's plaque, a book, or a scroll;
// 1 when the piece is used up, 0 when it is kept.
int ReadItem(Item* item);

}  // namespace varn

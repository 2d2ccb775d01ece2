// Reading books: spellbooks, the tomes, tracts and the other books.
#pragma once

namespace varn {

struct Item;

// Reads a book by its kind; 1 when it is used up (the caller removes it).
// A kind without its own effect row (magic/books.cpp) says "It contains
// nothing of interest." and is kept.
int ReadBook(Item* book);
// The kind has a row of its own in the book effects.
bool HasOwnBookEffect(int kind);
// Studies a tract of the god of the alignment group (0 chaos, 1 balance,
// 2 order) over several turns; 1 when its last page was learnt and it
// dissolved.
int ReadReligiousTract(Item* tract, int group);

}  // namespace varn

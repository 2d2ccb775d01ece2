// Reading books: spellbooks, the tomes, tracts and the other books.
#pragma once

namespace varn {

struct Item;

// Reads a book by its kind; 1 when it is used up (the caller removes it).
int ReadBook(Item* book);

}  // namespace varn

// For now: spellbooks and the black tome go to the spellbook rules; every
// other book is not readable yet and stays.
#include "core/message_line.h"
#include "items/item_record.h"
#include "magic/books.h"
#include "magic/spellbooks.h"

namespace varn {

int ReadBook(Item* book) {
  if (book->id == 88 || book->id == 649) return ReadSpellbook(book) ? 1 : 0;
  PrintMessage("Not available in this version yet: %s.", "reading books");
  return 0;
}

}  // namespace varn

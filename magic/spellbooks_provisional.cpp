// For now: nothing can be learnt from a spellbook; it stays.
#include "core/message_line.h"
#include "magic/spellbooks.h"

namespace varn {

bool ReadSpellbook(Item*) {
  PrintYouMessage("do not understand the contents of this spellbook.");
  return false;
}

}  // namespace varn

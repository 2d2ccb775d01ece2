// For now: no scroll can be read yet; the read command answers so before it
// takes one, and a scroll that gets here stays.
#include "magic/scrolls.h"
#include "session/turn_flags.h"

namespace varn {

int ReadItemEffect(Item*) {
  ReportNotAvailable("reading scrolls");
  return 0;
}

}  // namespace varn

// For now: no wish is granted yet.
#include "items/wishes.h"
#include "session/turn_flags.h"

namespace varn {

int MakeWish(int) {
  ReportNotAvailable("wishes");
  return 0;
}

}  // namespace varn

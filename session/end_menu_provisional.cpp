// For now: no game is ever played, so there is nothing to conclude.
#include "session/end_menu.h"

namespace varn {

int ConcludeGame() { return 0; }

}  // namespace varn

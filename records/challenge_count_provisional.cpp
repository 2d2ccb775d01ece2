// For now: no weekly challenge has been finished yet, so every challenge game may enter its list.
#include "records/highscores.h"

namespace varn {

int ChallengeFinishedCount() { return 0; }

}  // namespace varn

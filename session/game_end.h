// The end of a game: final score, game log and high-score entry.
#pragma once

namespace varn {

void FinishGame();

}  // namespace varn

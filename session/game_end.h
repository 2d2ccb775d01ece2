// The end of a game: final score, game log and high-score entry.
#pragma once

namespace varn {

void FinishGame();

// The words that end the summary's sentence of how the character died.
void SetEndingDescription(const char* text);

}  // namespace varn

// The end of a game: final score, game log and high-score entry.
#pragma once

#include <string>

namespace varn {

void FinishGame();

// The words that end the summary's sentence of how the character died (at
// most 300 characters are kept).
void SetEndingDescription(const char* text);
const std::string& GetEndingDescription();

}  // namespace varn

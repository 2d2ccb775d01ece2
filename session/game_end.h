// The end of a game: final score, game log and high-score entry.
#pragma once

namespace varn {

struct Monster;

void FinishGame();

// The words that end the summary's sentence of how the character died.
void SetEndingDescription(const char* text);

// The ending text of a PC turned into something else by the monster's drain.
void SetTransformedEndingDescription(const Monster* monster);
}  // namespace varn

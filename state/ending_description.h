// How the character's game ended, in the words the summary and the high-score
// entry end their sentence with. The rules set it where the PC dies.
#pragma once

#include <string>

namespace varn {

// The words that end the summary's sentence of how the character's game
// ended (at most 300 characters are kept). A quit keeps its words. The text
// is taken as it is: callers format names into it, so a name is never read
// as a format.
void SetEndingDescription(const char* text);
const std::string& GetEndingDescription();

// The summary's own ending words for the endings it describes; unlike
// SetEndingDescription it also rewrites a quit's.
void SetSummaryEndingDescription(const std::string& text);
// The per-game reset.
void ClearEndingDescription();

}  // namespace varn

// The PC as a person: background, self-knowledge and the character log's
// texts, and the switch of the alignment-feeling messages.
#pragma once

namespace varn {

// On from the start of a game; silenced around alignment changes that must
// not be felt.
void SetAlignmentMessagesEnabled(int enabled);
bool AreAlignmentMessagesEnabled();

}  // namespace varn

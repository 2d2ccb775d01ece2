// The PC as a person: background, self-knowledge and the character log's
// texts, and the switch of the alignment-feeling messages.
#pragma once

namespace varn {

// On from the start of a game; silenced around alignment changes that must
// not be felt.
void SetAlignmentMessagesEnabled(int enabled);
bool AreAlignmentMessagesEnabled();

// The thousandths of a normal step that a Monk's steps take.
int GetMonkMoveCost();
// The PC's body weight in kilograms (1) or pounds (0), at least 1.
int GetPCWeight(int kilograms);

}  // namespace varn

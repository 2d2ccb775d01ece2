// For now: only the switch of the alignment-feeling messages exists.
#include "character/background.h"

namespace varn {

namespace {
int alignment_messages_enabled = 1;
}  // namespace

void SetAlignmentMessagesEnabled(int enabled) { alignment_messages_enabled = enabled; }
bool AreAlignmentMessagesEnabled() { return alignment_messages_enabled != 0; }

}  // namespace varn

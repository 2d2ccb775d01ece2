// For now: no chat text exists yet, so no monster can be talked to.
#include "town/dialogue.h"

namespace varn {

void InitializeChatTexts() {}
void ShutdownChatTexts() {}
bool IsTalkableMonsterAt(int, int, int) { return false; }

}  // namespace varn

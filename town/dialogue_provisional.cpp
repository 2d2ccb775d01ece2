// For now: no chat text exists yet.
#include "town/dialogue.h"

namespace varn {

void InitializeChatTexts() {}
void ShutdownChatTexts() {}

}  // namespace varn

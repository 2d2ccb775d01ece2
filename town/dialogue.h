// Dialogue with non-player characters and the chat texts of monsters.
#pragma once

namespace varn {

void InitializeChatTexts();
void ShutdownChatTexts();

}  // namespace varn

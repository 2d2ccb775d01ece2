// Dialogue with non-player characters and the chat texts of monsters.
#pragma once

namespace varn {

void InitializeChatTexts();
void ShutdownChatTexts();
// Whether the monster at (x, y) can be talked to now; `exclude_companions`
// leaves companions out.
bool IsTalkableMonsterAt(int x, int y, int exclude_companions);

}  // namespace varn

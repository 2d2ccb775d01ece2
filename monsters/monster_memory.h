// What the player remembers of monster kinds.
#pragma once

namespace varn {

void InitMonsterMemory();
void FreeMonsterMemory();

}  // namespace varn

// The list of live monsters and the monster map.
#pragma once

namespace varn {

void InitMonsterModule();
void FreeMonsterModule();
void ResetMonsterModule();

}  // namespace varn

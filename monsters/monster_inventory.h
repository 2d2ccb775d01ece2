// Items carried and worn by monsters.
#pragma once

namespace varn {

void InitMonsterInventories();
void FreeMonsterInventories();

}  // namespace varn

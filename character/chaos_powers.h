// Chaos corruptions of the player character.
#pragma once

namespace varn {

void InitChaosPowers();
void ShutdownChaosPowers();

}  // namespace varn

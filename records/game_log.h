// The game log of a running game.
#pragma once

namespace varn {

void InitGameLog();
void FreeGameLog();

}  // namespace varn

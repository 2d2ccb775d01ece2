// Statistics kept about a game.
#pragma once

namespace varn {

void InitStatistics();
void ShutdownStatistics();

}  // namespace varn

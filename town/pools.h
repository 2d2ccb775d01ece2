// Pools: their colours and what drinking from or dipping into them does.
#pragma once

#include <string>

namespace varn {

int PoolColor(int x, int y);
// The word of the pool's colour ("You see a %s pool.").
std::string PoolColorName(int x, int y);
// The PC drinks from the pool at (x, y).
void DrinkFromPool(int x, int y);

}  // namespace varn

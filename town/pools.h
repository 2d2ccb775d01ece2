// Pools: their colours and what drinking from them does. The same draw of
// outcomes serves a statue that makes the PC drink without a pool.
#pragma once

#include <string>

namespace varn {

inline constexpr int kPoolOutcomeCount = 54;

// The row of the colour table a pool at (x, y) takes: (7x + 13y) mod 15.
int PoolColorIndex(int x, int y);
// The pool's display colour.
int PoolColor(int x, int y);
// The word of the pool's colour ("You see a %s pool.").
std::string PoolColorName(int x, int y);
// The PC drinks from the pool at (x, y).
void DrinkFromPool(int x, int y);
// One of the 54 outcomes at random. With `real_pool` 0 (a statue's drink)
// the outcomes that need the water act as others: no feature is removed and
// nothing comes out of the pool.
void PoolEffect(int x, int y, int real_pool);
// The outcome given, as PoolEffect would carry it out after drawing it.
void CarryOutPoolOutcome(int outcome, int x, int y, int real_pool);
// A small frog comes out of the pool.
void FrogFromPool();

}  // namespace varn

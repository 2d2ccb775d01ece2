// Special effects of monsters and the summoning of groups.
#pragma once

namespace varn {

// Up to `count` hostile monsters of a type around (x, y); returns how many
// were made.
int SummonMonsterGroup(int x, int y, int count, int type, int announce, int needs_clear_line);
// A fungoid kind for a spawning slimy pool.
int RandomFungoidType();

}  // namespace varn

// Statues that answer magic: a wand zapped or a spell cast by the PC
// standing on the statue's square.
#pragma once

namespace varn {

struct Item;

// After every zap of a wand, with the zapped wand itself (a statue may add
// charges to it or change its kind). The result means nothing.
int ZapWandAtStatue(Item* wand);
// After every spell the PC casts, with the spell's number.
void CastSpellAtStatue(int spell);

}  // namespace varn

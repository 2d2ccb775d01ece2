// Bodily contact in melee: the paralytic fluids and the karma of monsters
// the PC touches, and the rusting and annihilating touches of monsters on
// the PC's equipment. The callers decide whether a touch happens at all.
#pragma once

namespace varn {

struct Monster;

void PCTouchesParalyticMonster(const Monster* monster);
void PCTouchesKarmicMonster(const Monster* monster);
void MonsterRustsPCItem(const Monster* monster);
void MonsterAnnihilatesPCItem(const Monster* monster);
// The open-ended roll of a paralysis power: a power of 1 or less counts
// once, and the rolls stop once the sum passes 99.
int RollParalyticFluids(int power);

}  // namespace varn

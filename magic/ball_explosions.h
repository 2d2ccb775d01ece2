// Ball explosions and blasts.
#pragma once

namespace varn {

// A ball explosion at (x, y) that hits monsters, the PC, floor items and
// terrain. Caster -4 is no creature; with `pc_responsible` the hit monsters
// turn on the PC and kills count as the PC's; element 0 is fire.
void ExplodeBall(int x, int y, int caster, int radius, int damage, int pc_responsible, int element);

}  // namespace varn

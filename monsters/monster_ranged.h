// The breath and missile attacks of monsters. A breath is a bolt that
// travels from the monster in one of the eight directions and strikes the
// ground, the monsters and the PC on its path; a missile is one item shot or
// thrown along the straight line at the monster's target, which may strike a
// monster in its way.
#pragma once

namespace varn {

struct Monster;

// The colour a breath of the damage kind is drawn in and the effect number
// a front end shows for it. The gorgon's gas, the sporecaster's spores and
// the chaos dragon's breath have their own; any other kind than 0 fire,
// 1 water, 4 lightning, 5 acid, 6 cold, 7 corruption and 8 smashing is an
// error of the program's own tables.
struct BreathColors {
  int color;
  int effect;
};
BreathColors GetElementEffectColors(const Monster* monster, int kind);

// Each is true when the attack was made; otherwise the monster's turn or
// bout goes on with its next option. The monster may be gone afterwards.
bool MonsterBreathAttack(Monster* monster, int direction);
// At the monster's minor target; a target monster that is gone or no longer
// stands on its square is not shot at.
bool MonsterMissileAttack(Monster* monster);

}  // namespace varn

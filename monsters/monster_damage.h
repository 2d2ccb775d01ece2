// Damage to monsters on the map, and the other changes that happen to a
// monster by its moves: the decay of a temporary speed change, breeding,
// being moved to another square, and the deadly wail.
#pragma once

namespace varn {

struct Monster;

// Damage to the monster on (x, y), reduced by its PV; 1 when no monster is
// left there afterwards (it died). No monster there is fatal.
int DamageMonsterAt(int x, int y, int amount);
// The full amount arrives.
int DamageMonsterAtIgnoringPV(int x, int y, int amount);
// Elemental damage (0 fire, 4 shock, 5 acid, 6 cold); 1 when the monster died.
int ElementalDamageMonsterAt(int x, int y, int kind, int amount);
int ElementalDamageMonsterAtIgnoringPV(int x, int y, int kind, int amount);
void DecayMonsterSpeedChange(Monster* monster);
// 1 when a copy of the monster appeared next to it.
int MonsterMultiplies(Monster* monster);
// Moves the monster standing on (x, y) to the free square (x2, y2).
int MoveMonsterTo(int x, int y, int x2, int y2, Monster* monster);
// The wail of the monster standing on (x, y).
void MonsterDeathWail(Monster* monster, int x, int y);

// Advances the monster's status timers by `turns`; 1 when it died of them.
int UpdateMonsterStatus(Monster* monster, int turns);

// Monsters around notice the noise of an attack on a monster of the type.
void NoticeAttackNoise(int type);
}  // namespace varn

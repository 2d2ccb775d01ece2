// Damage to monsters on the map, and what happens to a monster by its
// moves: the decay of a temporary speed change, its gain of experience,
// breeding, being moved to another square, the noise of the PC's attacks,
// and the deadly wail.
#pragma once

#include <cstdint>

namespace varn {

struct Monster;

// Damage to the monster on (x, y), reduced by its PV; 1 when no monster is
// left there afterwards (it died). No monster there is fatal.
int DamageMonsterAt(int x, int y, int amount);
// The full amount arrives.
int DamageMonsterAtIgnoringPV(int x, int y, int amount);
// Elemental damage (0 fire, 4 shock, 5 acid, 6 cold) with the monster's
// immunities and vulnerabilities; 1 when the monster died. While
// Game.MonsterDamageQuiet is set nothing is printed and nobody panics.
int ElementalDamageMonsterAt(int x, int y, int kind, int amount);
int ElementalDamageMonsterAtIgnoringPV(int x, int y, int kind, int amount);
void DecayMonsterSpeedChange(Monster* monster);
// Adds experience; enough of it gives the monster a level.
void GiveMonsterExperience(Monster* monster, int64_t amount);
// A breeding monster may breed now.
int CanMonsterBreed(const Monster* monster);
// 1 when a copy of the monster appeared next to it.
int MonsterMultiplies(Monster* monster);
// Moves the monster standing on (x, y) to the free square (x2, y2), with
// its side effects; returns MonsterSneaksUp's result. A taken or blocked
// target leaves the monster where it is (result 0).
int MoveMonsterTo(int x, int y, int x2, int y2, Monster* monster);
// The monster may interrupt the PC's multi-turn action; 1 when it did.
int MonsterSneaksUp(Monster* monster);
// After the PC's attack on a monster of `kind`: watchers in view notice it.
void NoticeAttackNoise(int kind);
void TurnMonsterAgainstPC(Monster* monster);
// The wail of the monster standing on (x, y).
void MonsterDeathWail(Monster* monster, int x, int y);

// Monsters around notice the noise of an attack on a monster of the type.
void NoticeAttackNoise(int type);
}  // namespace varn

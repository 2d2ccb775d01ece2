// Special effects of monsters and the summoning of groups.
#pragma once

namespace varn {

// Up to `count` hostile monsters of a type around (x, y); returns how many
// were made.
int SummonMonsterGroup(int x, int y, int count, int type, int announce, int needs_clear_line);
// A fungoid kind for a spawning slimy pool.
int RandomFungoidType();

struct Monster;

// The item eater on (x, y) may destroy an item there.
void MonsterDestroysItemAt(Monster* monster, int x, int y);
// A tunneller crushes the rock or wall on (x, y).
void MonsterCrushesStone(Monster* monster, int x, int y);
// The healer cures the mad carpenter next to him.
void CureMadCarpenter(Monster* healer, Monster* carpenter);
// The items that special figures leave when they die.
void DropSpecialDeathItems(Monster* monster);
// The eternal guardian calls its incarnation.
void SummonEternalGuardianIncarnation(Monster* monster);

// Per turn: the revenge of the slain priest's ghost may strike.
void RaisePriestGhostRevenge();

// Chaos corrupts the monster by `amount`; *monster may become a new one.
void CorruptMonster(Monster** monster, int amount);
// Scales the damage of the monster's attack on the PC when a worn amulet
// applies.
void AmuletModifiesDamage(const Monster* monster, int* damage);
}  // namespace varn

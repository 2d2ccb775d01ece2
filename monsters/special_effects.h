// Special effects of monsters: chaos corruption, the summoning of groups,
// digging and item destruction where a monster stands, the amulets that
// soften a monster's blows, the healer's cure of the mad carpenter, and two
// choosers of monster kinds.
#pragma once

namespace varn {

struct Monster;

// Up to `count` hostile monsters of a type around (x, y), never on the PC;
// with `needs_clear_line` only where the straight line from (x, y) is
// passable. Returns how many were placed. Every call ends with the summon
// target back at "no order".
int SummonMonsterGroup(int x, int y, int count, int type, int announce, int needs_clear_line);
// The monster (a serial, or -1 for the PC) that the next summoned group is
// ordered to attack; -4 gives no order.
void SetSummonTargetSerial(int serial);
int GetSummonTargetSerial();
// Gained levels added to every monster of a summoned group; 0 normally.
void SetSummonedMonsterLevelBonus(int levels);
int GetSummonedMonsterLevelBonus();

// A fungoid kind for a spawning slimy pool.
int RandomFungoidType();
// The kind the dwarven elder asks the PC to slay: a strong, not lawful,
// not unique kind of about the PC's depth.
int SelectStrongMonsterType();

// The item eater on (x, y) may destroy an item there.
void MonsterDestroysItemAt(Monster* monster, int x, int y);
// A tunneller crushes the rock or wall on (x, y).
void MonsterCrushesStone(Monster* monster, int x, int y);
// The healer cures the mad carpenter next to him.
void CureMadCarpenter(Monster* healer, Monster* carpenter);

// Chaos corrupts the monster by `amount`. A monster transformed into a being
// of chaos is a new record: the old one is gone and *monster is set to the
// new one, so callers go on through the reference only.
void CorruptMonster(Monster** monster, int amount);
// Scales the damage of the monster's attack on the PC when a worn amulet
// applies.
void AmuletModifiesDamage(const Monster* monster, int* damage);
}  // namespace varn

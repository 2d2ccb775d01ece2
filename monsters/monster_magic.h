// Monster magic: the thirteen spells that casters pick by the bits of their
// kind's spell word. A caster looks after itself (heals, turns invisible,
// darkens the room), hexes a PC beside it (drains, curses, teleports it
// away) and attacks its target, the PC or a monster, with five bolts and a
// confusion spell. The three entry points are offered a monster's action by
// its turn, its step and its melee; each is true when the monster cast,
// which ends that action.
#pragma once

#include <cstdint>

namespace varn {

struct Monster;

// True when the monster healed itself, turned invisible or cast darkness.
bool MonsterTryMagic(Monster* monster);
// True when it cast a ranged spell at the target (-1 the PC, else the
// square of its minor target).
bool MonsterCastAtTarget(Monster* monster, int target);
// True when it hexed the PC standing at (x, y).
bool MonsterCastsAtClose(Monster* monster, int x, int y);

// The kind's spell word, a ghost's own spells and what a boss's abilities
// grant, against the mask.
bool MonsterHasSpell(const Monster* monster, uint32_t mask);
// The strength and the range, in squares, of its spells; both rise and fall
// with the moon for lawful and chaotic casters.
int MonsterSpellPower(const Monster* monster);
int MonsterSpellRange(const Monster* monster);
// A bolt from the monster can fly to (x, y), at most `range` columns and
// rows away: nothing it sees and does not attack stands in the way and no
// square on the way is impassable. The straight line also needs (x, y) on a
// row, a column or a diagonal of the monster.
bool HasBoltLine(const Monster* monster, int x, int y, int range);
bool HasStraightBoltLine(const Monster* monster, int x, int y, int range);
// Row y is the PC's and the monster has learnt that the PC resists the
// spell; callers compare the column first.
bool KnowsPCResistsSpell(const Monster* monster, uint32_t spell, int y);
// The PC dodges a bolt that reaches its square.
bool PCEvadesMonsterBolt();
// The words of the spell, or the mumbling the PC hears; interrupts the PC.
void AnnounceMonsterSpell(const Monster* monster);
// A strong healer must let some heal attempts pass after each heal.
bool MayMonsterHealNow(Monster* monster);

// The casting routines, each announced and noted.
void MonsterTurnsInvisible(Monster* monster);
void MonsterHealsWounds(Monster* monster);
void MonsterHealsFully(Monster* monster);
void MonsterCastsDarkness(Monster* monster);
void MonsterTeleportsTarget(Monster* monster, int x, int y);
void MonsterDrainsAttribute(Monster* monster);
void MonsterCursesPC(Monster* monster);
void MonsterCastsShockBolt(Monster* monster, int x, int y, int range);
void MonsterCastsIcyBlast(Monster* monster, int x, int y, int range);
void MonsterCastsMagicMissiles(Monster* monster, int x, int y, int range);
void MonsterCastsConfusion(Monster* monster, int x, int y);
void MonsterCastsEnergyBlast(Monster* monster, int x, int y, int range);
void MonsterCastsEnergyBolt(Monster* monster, int x, int y, int range);

}  // namespace varn

// What the player remembers of monster kinds.
#pragma once

namespace varn {

void InitMonsterMemory();
void FreeMonsterMemory();

struct Monster;

// The PC has seen the monster act: its kind is known, with its gender and
// serial.
void RecordMonsterSeen(const Monster* monster);
// The memory learns, by chance, one observed value or trait of the kind.
void RecordMonsterSpeed(const Monster* monster, int speed);
void RecordMonsterDefense(const Monster* monster, unsigned int bits);
void RecordMonsterBehaviour(const Monster* monster, unsigned int bits);
void RecordMonsterAbility(const Monster* monster, unsigned int bits);

}  // namespace varn

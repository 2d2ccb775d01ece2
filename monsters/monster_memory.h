// What the player remembers of monster kinds.
#pragma once

#include <string>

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

// The memory knows the kind well enough to have a page of it.
bool IsMonsterKindKnown(int type);
// Shows the page of a named being the query names; false when none fits.
bool RecallNamedBeing(const std::string& query);

}  // namespace varn

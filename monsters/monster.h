// The live monster record. For now it holds only what the turn loop reads
// and writes; the record with all its fields comes with the monster module.
#pragma once

#include <cstdint>

namespace varn {

struct Monster {
  int32_t type = 0;     // index into the MonsterDefinitionTable
  int32_t serial = 0;   // unique for the game
  int32_t x = -1;       // position on the level; -1 while not placed
  int32_t y = -1;
  int32_t speed = 100;  // base speed of this instance
  int32_t energy = 0;   // gathered towards the next action (1000 to act)
};

// The monster's speed; the monster module guarantees at least 1.
int GetMonsterSpeed(const Monster* monster);
// The monster is not friendly.
bool IsMonsterHostile(const Monster* monster);

}  // namespace varn

// The beings a necromancer can make (data/necromancy_tables.cpp): unliving
// servants shaped from clay and undead raised from corpses, each with the
// PC level it needs and its price in points of Mana.
#pragma once

namespace varn {

struct CreatableBeing {
  int minimum_level;  // the PC's level at least this
  int monster_type;
  int mana_cost;  // paid in points of the Mana attribute
};

inline constexpr int kUnlivingBeingCount = 5;
inline constexpr int kUndeadBeingCount = 14;

extern const CreatableBeing UnlivingBeingTable[kUnlivingBeingCount];
extern const CreatableBeing UndeadBeingTable[kUndeadBeingCount];

}  // namespace varn

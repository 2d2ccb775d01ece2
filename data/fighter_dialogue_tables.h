// The words of the arena master, the dwarven gladiator and the drunken
// dwarves: the drunkards' names with the answer each name hides, their
// taunts, the gladiator's tips and the master's greetings.
#pragma once

namespace varn {

// A drunken dwarf's name holds the level of the infinite dungeon where a
// part of the key to Durek lies, as a word and as digits.
struct DrunkenDwarfName {
  const char* name;
  const char* answer_word;
  const char* answer_digits;
  int level;
};

inline constexpr int kDrunkenDwarfNameCount = 4;
inline constexpr int kDrunkenDwarfTauntCount = 8;
inline constexpr int kGladiatorTipCount = 9;
inline constexpr int kArenaGreetingCount = 4;

extern const DrunkenDwarfName DrunkenDwarfNameTable[kDrunkenDwarfNameCount];
extern const char* const DrunkenDwarfTauntTable[kDrunkenDwarfTauntCount];
extern const char* const GladiatorTipTable[kGladiatorTipCount];
extern const char* const ArenaGreetingTable[kArenaGreetingCount];

}  // namespace varn

#include "data/arena_tables.h"

namespace varn {

// Kinds by number: the comments name them.
const int ArenaOpponentTable[kArenaTableFights][kArenaKindsPerFight] = {
    {80, 3, 5, 3, 0},          // rat, giant rat, kobold, giant rat, goblin
    {3, 0, 5, 1, 3},           // giant rat, goblin, kobold, orc, giant rat
    {1, 0, 4, 13, 6},          // orc, goblin, hobgoblin, gnoll, rabid dog
    {8, 13, 17, 4, 16},        // skeleton, gnoll, orc scorcher, hobgoblin, zombie
    {13, 28, 17, 26, 18},      // gnoll, lizard man, orc scorcher, fire beetle, giant bat
    {18, 30, 7, 67, 113},      // giant bat, ghul, wild cat, black hurthling, wolf
    {75, 131, 30, 118, 67},    // jackal, hyena, ghul, large kobold, black hurthling
    {118, 24, 30, 123, 17},    // large kobold, bugbear, ghul, large gnoll, orc scorcher
    {32, 23, 123, 121, 81},    // shadow, ogre, large gnoll, large orc, wererat
    {32, 23, 112, 121, 119},   // shadow, ogre, werewolf, large orc, kobold chieftain
    {29, 39, 43, 122, 124},    // large spider, ankheg, cave fisher, orc chieftain, gnoll chieftain
    {14, 92, 39, 122, 48},     // kobold shaman, giant spider, ankheg, orc chieftain, gargoyle
    {14, 92, 39, 122, 42},     // kobold shaman, giant spider, ankheg, orc chieftain, carrion crawler
    {133, 44, 122, 72, 73},    // cave lion, displacer beast, orc chieftain, imp, quasit
    {83, 82, 70, 44, 40},      // minotaur, jackalwere, hippogriff, displacer beast, cave bear
    {83, 82, 70, 44, 40},      // the same again
    {40, 83, 91, 78, 68},      // cave bear, minotaur, dire wolf, giant lizard, harpy
    {69, 79, 40, 126, 132},    // hell hound, fire lizard, cave bear, dark sage, tarantula
    {207, 79, 40, 126, 132},   // dark elven warrior, fire lizard, cave bear, dark sage, tarantula
    {34, 31, 83, 125, 125},    // troll, hill giant, minotaur, ogre magus, ogre magus
};

const char* const ArenaChampionNameTable[kArenaKindsPerFight] = {
    "Ripclaw", "Bonk", "Spardakius", "Li-Hon-Kay", "Li-Han-Kay",
};

}  // namespace varn

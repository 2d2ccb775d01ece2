// Monsters that belong to the game's story rather than to random
// generation: the companion a new character brings, the named figures of
// the village, the eternal guardian's next incarnation, the opponent in the
// arena, the items certain figures leave when they die, and the revenge of
// a murdered priest.
#pragma once

namespace varn {

struct Monster;

// A new Bard's companion by race, a large dog for every other character:
// kept off the map in the first companion slot until the PC's first arrival
// puts it beside the PC.
void CreateStartingCompanion();
// The kind CreateStartingCompanion makes for a character of the race and
// class.
int StartingCompanionType(int race, int class_index);

// The village figures, each peaceful with its own name on a random empty
// square well inside the box.
void CreateCarpenter();
void CreateAncientSage();
// The proper names they carry.
extern const char* const kCarpenterName;
extern const char* const kAncientSageName;

// The eternal guardian calls another incarnation onto the level's stairs
// down.
void SummonEternalGuardianIncarnation(Monster* guardian);

// The arena master's post: the doorway in the middle of the arena's top
// wall, at this column and row. The entrance lies one row above it, the
// PC's first square in the arena two rows below.
int ArenaPostColumn();
int ArenaPostRow();
// The monster standing on the arena master's post; null when none stands
// there or the post lies off the map.
Monster* ArenaMasterAtPost();
// The own name of the monster on the arena's fixed square; null when that
// square lies off the map or holds no monster.
const char* GetArenaOpponent();

// The items special figures leave on or next to their square at death.
void DropSpecialDeathItems(Monster* monster);

// Per turn: on a dwarven city level, once per game, the ghost of a priest
// the PC killed turns every monster there against the PC.
void RaisePriestGhostRevenge();

}  // namespace varn

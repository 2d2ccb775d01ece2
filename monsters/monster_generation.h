// Which kinds of monster appear: the generation weights per danger level
// (kinds far below the depth grow rarer but never vanish), the weighted
// draws of a kind, the kinds that levels of their own kind take from fixed
// lists, the kinds summoners call, and the kinds of corpses.
#pragma once

#include <span>

#include "data/level_kind_monsters.h"

namespace varn {

struct Monster;

inline constexpr int kDangerLevels = 50;

// Entry 0 is 100; each further one 97 per cent of the one before, at least 1.
int GenerationDecay(int index);
// A kind's weight for the current PC level and dungeon level.
int MonsterTypeWeight(int type);
// Rebuilds the tables per danger level (start-up, new game, after loading,
// and when the PC's level or the dungeon level changes).
void ComputeMonsterGenerationWeights();
// The running total of the weights of danger levels 1..level.
int MonsterGenerationWeightSum(int level);

// A kind for danger 0..49 (limited to it); water-bound kinds only on the
// sea level, no claw bugs once their plague has stopped.
int RandomMonsterType(int danger);
int RandomMonsterTypeForLevelKind(int level_kind);
// The kind with the highest level of n draws at danger - 1.
int ChooseStrongestRandomType(int draws, int danger);
// The kind the ancient dwarf asks the PC to slay: the strongest of 40
// draws near the PC's level or the depth (the deeper of the two), never a
// unique, lawful or town kind, and of common weight where the level has one.
int ChooseSlayQuestTarget();
// A summoned supporter: never lawful, never a kind that is no supporter.
int RandomSupportType(int danger);
int GetSupportMonsterType(const Monster* summoner);
int RandomCorpseType();

}  // namespace varn

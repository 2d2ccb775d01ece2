// The trainers, teachers and healers of the towns and halls: each talks
// with the PC when the talk dispatch hands it the partner, sells or gives
// training, healing or repairs, and keeps its progress in the quest words.
#pragma once

#include <cstdint>

namespace varn {

struct Monster;

// The dwarven weaponmaster: gold for attribute exercise.
void TalkToWeaponmaster(Monster* monster);
// The healer: seven healings for free, and Healing for a deed of mercy.
void TalkToHealer(Monster* monster);
// The carpenter: lessons in bridge building.
void TalkToCarpenter(Monster* monster);
// The grizzled gladiator: old stories, or training for a golden gladius.
void TalkToGrizzledGladiator(Monster* monster);
// The dwarven smith: Smithing lessons and the repair of damaged items.
void TalkToDwarvenSmith(Monster* monster);
// The old barbarian: Courage once the PC has slain a score of its first kill.
void TalkToOldBarbarian(Monster* monster);
// Whether `kills` of the first kill's kind are just what the old
// barbarian's challenge asks for, while the PC has it.
bool IsBarbarianChallengeTarget(int64_t kills);
// Zuduviz, the master thief: picks, the thieves' guild and its training.
void TalkToMasterThief(Monster* monster);

// The attribute exercise the weaponmaster gives for `gold`, for an attribute
// whose level with its exercise is `level`: the marks to add.
int64_t WeaponmasterExerciseMarks(int level, int64_t gold);

}  // namespace varn

#include "town/trainers.h"

namespace varn {

void TalkToWeaponmaster(Monster*) {}
void TalkToHealer(Monster*) {}
void TalkToCarpenter(Monster*) {}
void TalkToGrizzledGladiator(Monster*) {}
void TalkToDwarvenSmith(Monster*) {}
void TalkToOldBarbarian(Monster*) {}
void TalkToMasterThief(Monster*) {}
int64_t WeaponmasterExerciseMarks(int, int64_t) { return 0; }

}  // namespace varn

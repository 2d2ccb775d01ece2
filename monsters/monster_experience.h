// A monster's worth and its levels: the experience value (computed afresh
// from the live record at every use), the power and effective levels, the
// gaining of levels and the adjustment to the PC's level, the look
// command's experience line, a monster's speed and the numbers behind its
// abilities.
#pragma once

#include <cstdint>
#include <string>

namespace varn {

struct Monster;

// At least 1.
int64_t MonsterExperienceValue(const Monster* monster);
// For killing it: max(1, value x 13 / 10).
int64_t GetKillExperience(const Monster* monster);
// Gained levels + level / 4 + the kind's level; a null monster is fatal.
int GetMonsterPowerLevel(const Monster* monster);
int GetMonsterEffectiveLevel(const Monster* monster);

// n levels, each 1d(3..9 by the PC's level) more hit points.
void RaiseMonsterLevels(Monster* monster, int levels);
void EmpowerMonster(Monster* monster, int levels, int quiet);
void EmpowerMonsterOnce(Monster* monster, int quiet);
void AdjustMonsterToPCLevel(Monster* monster);
std::string DescribeMonsterExperience(const Monster* monster);
// 7 for the chaos god, 0 for none, 6..1 from extremely to somewhat.
int GetMonsterExperienceGrade(const Monster* monster);

// The speed used for energy and combat, at least 1.
int GetMonsterSpeed(const Monster* monster);

int GetMonsterAbilityValue(const Monster* monster, uint32_t mask);
int GetMonsterPoisonStrength(const Monster* monster);

}  // namespace varn

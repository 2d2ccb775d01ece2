// How skill values grow: training marks turned into value by training
// passes, the pool rolled at every level gain, aptitude steps, and the
// level-up screen on which the player picks the skills to improve. How fast
// a skill grows is its advancement dice (0..9), which select the dice text
// every increase is rolled with.
#pragma once

#include <string>

namespace varn {

// The dice texts of advancement dice 0..9.
extern const char* const SkillAdvancementSchemeTable[10];

// 0..9 for the skill in a slot (a slot index, not a skill number).
int SkillAdvancementDice(int slot);
// The dice text of a learned skill; an unlearned skill is fatal.
std::string GetSkillAdvancementScheme(int skill);
int CanSkillAdvance(int skill);
// The value a skill could reach with its marks and pool.
int GetSkillMaximum(int skill);
int IsPCSkillMaxedOut();
// Once per upkeep: every few hundred turns marks become value.
void TrainSkillsFromMarks();
// At a level gain: points into every growing skill's pool.
void RollSkillAdvancement();
// At a level gain: a chance of an aptitude step per skill.
void AnnounceSkillImprovement();
// How many skills the level-up screen lets the player improve.
int GetSkillPicksAllowed();
// The level-up screen.
void ShowSkillList();
// One aptitude step; a skill already at the top dice is refused with a notice.
void AdvanceSkill(int skill);
// Changes the aptitude of a random learned skill (within 0..9) and returns
// its number; NoSkill when none is learned.
int ChangeRandomSkillAptitude(int delta);
int CanAnySkillGainAptitude();
// The dice of a learned skill, two more under the Falcon (at most 9); -1
// when not learned.
int GetSkillAdvancementDiceOfSkill(int skill);

}  // namespace varn

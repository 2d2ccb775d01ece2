// The skill screens: the rows in which every skill screen shows a skill, the
// skill menu (the Skills tab of the character view and the full menu of
// "Apply skill"), where digits quick-mark skills, and the skill section of
// the character log.
#pragma once

#include <string>

#include "character/info_tabs.h"

namespace varn {

// The length of the longest skill name being listed; each screen sets it
// before it draws, and the columns of a row count from it.
extern int SkillNameWidth;

// One skill row at a screen row: its letter pair when selectable, the name,
// dots, the value and either the menu's grade and dice or the level-up
// screen's reachable maximum and grade.
void DrawSkillRow(int row, int skill, char letter, int level_up_form, int selectable);

// The skill menu. Inside the character view (and with no target square
// pending) it lists every skill the PC has and assigns: a digit then a
// letter quick-marks a skill, a letter closes the view to apply that skill.
// Elsewhere it lists the skills usable at the PC's square (or the pending
// target) and a letter or a quick-mark digit chooses one. The reaction is
// the view's: a close carrying the chosen skill (see ChosenSkill), a tab
// change, or a close that runs "Apply skill".
InfoTabReaction SkillQuickMarkMenu(const std::string& title);
// The skill a menu's reaction carries; NoSkill for none.
int ChosenSkill(const InfoTabReaction& reaction);
// Tab 6 of the character view.
InfoTabReaction ShowSkillsTab();
// The Skills section of the character log: a heading, then one line per
// learned skill with its value, grade and advancement dice.
void LogSkills();

}  // namespace varn

// The rows in which every skill screen shows a skill.
#pragma once

namespace varn {

// The length of the longest skill name being listed; each screen sets it
// before it draws, and the columns of a row count from it.
extern int SkillNameWidth;

// One skill row at a screen row: its letter pair when selectable, the name,
// dots, the value and either the menu's grade and dice or the level-up
// screen's reachable maximum and grade.
void DrawSkillRow(int row, int skill, char letter, int level_up_form, int selectable);

}  // namespace varn

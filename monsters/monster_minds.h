// What a monster thinks: its intelligence and critical wound level, when a
// wound makes it flee or rage, whether its current action goes on, and the
// choice of a new plan (major action) and current action (minor action),
// with the scripted plans of special kinds and the arena teams.
#pragma once

namespace varn {

struct Monster;

// 0..100 by the kind's intelligence class; a kind without one is fatal.
int MonsterIntelligence(const Monster* monster);
// Per cent of the maximum hit points; a kind without a class is fatal.
int MonsterCriticalWoundLevel(const Monster* monster);
// Called by every damage: an intelligent monster notices that it was hurt.
void MonsterNotesWound(Monster* monster);
bool MonsterWantsToFlee(const Monster* monster);
// False when the morale stage must choose again.
bool IsMinorActionStillValid(Monster* monster);
void ChooseMinorAction(Monster* monster);
void ChooseMajorAction(Monster* monster);
// 1 when a scripted plan of a special kind was set.
int ChooseScriptedMajorAction(Monster* monster);
// 1 when an arena team member got its order.
int ChooseArenaTeamTarget(Monster* monster);
// Every ambushing monster of the kind in the 9 x 7 box around (x, y) wakes
// up aggravated.
void WakeMonstersOfKindAround(int kind, int x, int y);
// A villager or dwarf takes fright before a chaotic crowned champion.
bool IsFrightenedVillager(const Monster* monster);

}  // namespace varn

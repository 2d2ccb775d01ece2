// Kill credit: what a kill credited to the PC brings (experience, alignment,
// curses and quests), the consequences of the deaths of special figures, and
// the kill records with the list of vanquished monsters.
#pragma once

namespace varn {

struct Monster;

// Set while a sacrificed monster dies at an altar: the kill gives a
// twentieth of its experience.
extern int KillBySacrificeFlag;

// Run once per credited kill, before KillMonsterAt; a null monster is fatal.
void PCKilledMonster(Monster* monster);
// The kill records of one kill.
void RecordMonsterKill(const Monster* monster);
// The consequences of the death of a special figure (quests, alignment).
void HandleSpecialVictim(const Monster* monster, int by_player);
// The kill list in the game log.
void WriteKillCountLine();
void WriteKilledMonsterList(int compact_allowed);
void WriteKilledMonstersSection();
// Command DKM: the kill list in the log pager.
void ShowKilledMonsters();

}  // namespace varn

// The death of monsters: KillMonsterAt is the one place where a monster on
// the map dies, whatever killed it. It counts the death, settles the quests
// that hang on the victim, leaves the corpse and the drops, lets the PC
// mourn a companion, ends the game when the final enemy falls, and removes
// the monster. A kill credited to the PC runs PCKilledMonster first.
#pragma once

#include <string>

namespace varn {

struct Monster;

// Set while a missile that makes corpses more likely deals its damage, and
// while poison damages a monster.
extern int CorpseMissileFlag;
extern int PoisonDeathFlag;

// The monster on (x, y) dies with every consequence and is deleted; no
// monster there is fatal. Nothing may touch the monster afterwards.
void KillMonsterAt(int x, int y);
// The monster on (x, y) becomes a statue.
void PetrifyMonsterAt(int x, int y);
// The items a dying ghost monster carried.
void ReleaseMonsterGhost(Monster* monster);
// The quest consequences of any death.
void HandleQuestVictim(Monster* monster);
// "killed", or "destroyed" for a monster that is not living; "injured" or
// "damaged" likewise.
std::string GetKillVerb(const Monster* monster);
std::string GetInjureVerb(const Monster* monster);

}  // namespace varn

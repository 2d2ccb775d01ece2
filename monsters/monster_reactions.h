// How the monsters of a level react to the PC's comings and goings and to
// the events of their level: the monster that bars the way out, the hostile
// turn of a hall's dwarves, the hive that is alarmed, the figures that wait
// in the village.
#pragma once

namespace varn {

struct Monster;

// A hostile, awake, unparalysed monster next to the PC that keeps it from
// leaving for the slot (row, column); null when none does.
Monster* FindExitBlockingMonster(int row, int column);
// On level kind 117: the peaceful monsters of group 7 turn on the PC.
void TurnGroup7Hostile();
// The hive's own monsters on the level turn on the attacker; the others
// become aggravated.
void AlarmHive();
// The monster turns on a monster that attacks it; true when it did.
bool RetaliateAgainstAttacker(Monster* monster);
// The PC has killed a dwarf in this game.
bool HasPCKilledDwarf();
// The figures of the village quests, each on a random free square inside
// the box.
void CreateCarpenter();
void CreateAncientSage();

}  // namespace varn

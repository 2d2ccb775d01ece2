// What happens at the gods' altars beyond prayer and sacrifice: kicking and
// stomping on them, junk dropped on a foreign one, the dwarven city's
// temple, and the temple folk who defend their altar.
#pragma once

namespace varn {

struct Item;

// The great places of the world (level kinds 7, 9, 11, 14 and 80), whose
// altars no kick breaks and where the gods lend a pick axe.
bool IsIndestructibleAltarLevel(int kind);
// The PC kicks the altar at (x, y), or stomps on it (stomp 1) in the
// moloch boots.
void DesecrateAltar(int x, int y, int stomp);
// The altar of another god takes note of the item the PC dropped on it:
// 0 nothing came of it, 1 the item was destroyed (the caller deletes it),
// 2 the item stays where it fell.
int AltarJunkReaction(Item* item);
// The temple of the dwarven city (level kind 3), built with the city.
void BuildDwarvenTemple();
// The temple guardians (group 10) on the level take up arms against the PC.
void TempleGuardiansTurnHostile();
// Every peaceful priest on the level attacks the PC.
void PriestsTurnHostile();

}  // namespace varn

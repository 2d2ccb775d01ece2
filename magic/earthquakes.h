// Earthquakes, digging and destruction: the effects of wands, staffs,
// spells, statues and the ground itself that change the current level's
// tiles and hurt the monsters and the PC on them.
#pragma once

namespace varn {

struct Item;

// Walls and floors of the level collapse into rubble, hurting whoever
// stands there. The item that caused it (none for a spell or the ground)
// is identified, and a wand loses a charge; its status sets how much
// collapses. Only the dungeon levels shake; elsewhere the ground trembles.
void CauseEarthquake(Item* item);
// A beam from the PC square by square, ending at doors and walls (or
// turning back from walls when it bounces). The effect id has no visible
// effect.
void DrawBeam(int direction, int range, bool bounces, int color, int effect);
// Digs through rock and stone beings along the beam, or a hole in the PC's
// own square (direction -2). True when the PC saw the ground change (for
// the own square: a hole was made, or the ground was too soft to keep it).
bool DigAlongBeam(int direction, int range);
// An uncursed or blessed wand (status 1, 2) unlocks the doors on the beam,
// a cursed one (0) locks them. True when a door was opened or locked.
bool KnockAlongBeam(int direction, int range, int status, Item* item);
// Deep water on the beam becomes floor, and water beings shake apart. True
// when the PC saw water parted.
bool PartWaterAlongBeam(int direction, int range, Item* item);
// Breaks the doors and walls around the PC and hurts the monsters there;
// the PC pays for it in hit and power points.
void ZapWandOfDestruction(Item* item);

}  // namespace varn

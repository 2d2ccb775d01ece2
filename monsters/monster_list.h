// The list of live monsters and the monster map.
#pragma once

namespace varn {

void InitMonsterModule();
void FreeMonsterModule();
void ResetMonsterModule();

struct Monster;

// The live monster of the current level with that serial number, or none.
Monster* FindMonsterBySerial(int serial);
// The first monster of the kind on the level, or none.
Monster* LocateMonsterOfType(int type);
// 1 when a monster stands on the square (0 outside the map).
int IsMonsterAt(int x, int y);
// Puts the monster on the square.
void PlaceMonster(int x, int y, Monster* monster);

}  // namespace varn

// What the PC's square and surroundings do to the PC between its actions:
// the view and the square's description at the start of a turn, the effects
// after an action that took time (the grue in the dark, deep water, magma,
// level gains, wandering monsters, the arena, shop restocking), and the
// checks around a step (creaking ice, secret doors found in passing, the
// village's gate guardians, spiders in webs, digging into rock).
#pragma once

#include <string>

namespace varn {

// Called by the PC's turn.
void BeginPCTurnView();
void DescribePCSquare();
// The feature of the square a walk ended on, when the walk's step onto it
// left it untold.
void DescribeSquareWhereWalkEnded();
void ApplyPostActionEffects();
void MatchLevelToExperience();
void UpdateShopRestocking();

// Passable, or a closed or locked door (9, 4, 11, 13).
bool IsOpenOrDoorSquare(int x, int y);
// A monster the PC sees on a lit square it sees, not in disguise, and
// hostile, or standard (attitude 1) and next to the PC.
bool IsHostileMonsterInSight();
// "flee" while a monster other than a companion is on the level, else "leave".
const char* FleeOrLeaveWord();
// After each step and placement of the PC: the ice of tile 43 may break.
void CheckIcyPatch();
// After a step: the village's gate guardians, the ancient forge's entrance.
void ApplyStepLevelEvents();
// A hidden door next to the PC is found in passing (never while blind).
void FindSecretPassageNearby();
// The first tile 8 of the nine squares around the PC, column by column from
// the west; false with (-1, -1) when there is none.
bool FindHiddenDoorNextToPC(int* x, int* y);
// After a failed attempt to leave a web: spiders may come.
void StruggleInWeb(int sees);
// The Elementalist's dig: 20 power points and half again the time.
void DigIntoWall(int x, int y);

// The first turn of a resumed game (until the walk check of that turn), and
// of a new game (until the square was first described).
extern int ResumedGameTurn;
extern int NewGameTurn;

}  // namespace varn

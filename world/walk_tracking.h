// Walk tracking: the targets and steps of the multi-turn walks, and the
// interruptions that end them. A distance map from the PC over the whole
// level, the search for the nearest reachable square that fits a test, and
// a path search that answers the first step towards a target.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "state/game_state.h"
#include "state/walk_record.h"

namespace varn {

// The PC's walk, the part of the game state that walk tracking owns.
inline WalkRecord& PCWalk() { return Game.Walk; }

inline constexpr int kWalkReasonCount = 29;
inline constexpr int kUnreached = 1000000;

// Module start-up ("Initializing tracking system") and clean-up.
void InitTracking();
void FreeTracking();

// ---- Interruptions -------------------------------------------------------------------------

// The text of a reason; reasons without one read "Walking interrupted.".
std::string WalkReasonText(int reason);
// Ends the walk and records the reason (0 records nothing: the walk ends,
// but no interruption is remembered).
void StopWalking(int reason);
// StopWalking while a walk runs; otherwise nothing at all.
void InterruptWalking(int reason);
// The same, except while the PC is walking up to attack the closest monster.
void InterruptWalkingUnlessAttacking(int reason);
bool WasWalkInterrupted();
void ClearWalkInterruption();
// The text of the last reason, possibly empty.
std::string WalkInterruptionText();

// ---- Distances and paths ---------------------------------------------------------------------

// The cost of the cheapest way from (x, y) to every square, starting at d;
// kUnreached where no way leads. `map` has one entry per square.
void FillDistanceMap(std::vector<int32_t>& map, int x, int y, int d);
// The tracking record's own distance map, as the last search left it.
const std::vector<int32_t>& TrackingDistanceMap();
// The reachable square nearest to the PC for which the test holds; (-1, -1)
// when there is none. A door the PC ran into is used only when nothing can
// be reached without it.
void FindNearestSquare(bool (*predicate)(int x, int y), int* x, int* y);
// The square of the PC's first step towards (tx, ty): 1, or 0 with (-1, -1)
// when no way leads there (or the target is the PC's own square).
int FindPathStep(int tx, int ty, int* sx, int* sy, int avoid_tried_doors);

// ---- Walk targets ------------------------------------------------------------------------------

bool IsExploreTarget(int x, int y);
bool HasKnownItemAt(int x, int y);
bool IsKnownForgeAt(int x, int y);
bool IsKnownAltarAt(int x, int y);
bool IsVisibleEnemyAt(int x, int y);
bool IsKnownStairsUp1At(int x, int y);
bool IsKnownStairsUp2At(int x, int y);
bool IsKnownStairsDown1At(int x, int y);
bool IsKnownStairsDown2At(int x, int y);
bool IsKnownBorderAt(int x, int y);
bool HasKnownFeatureAnywhere(int feature);

}  // namespace varn
